import { lazyTaskPage } from './lazyTaskPage';
import { preloadTaskPages } from './preloadTaskPages';
import type { TaskInputMap } from './pageContext';
import type { TaskPages } from './taskPages';

const pageModule = async () => ({ default: () => null });

test('loads, in idle time, each page module of the given tasks once and no other', async () => {
  const loads = { shared: vi.fn(pageModule), cash: vi.fn(pageModule), settings: vi.fn(pageModule) };
  const shared = lazyTaskPage(loads.shared);
  const pages = { entrada: shared, salida: shared, 'cuadre-caja': lazyTaskPage(loads.cash), configuracion: lazyTaskPage(loads.settings) } as unknown as TaskPages<TaskInputMap>;

  preloadTaskPages(pages, ['entrada', 'salida', 'cuadre-caja', 'crear']);
  // Nothing before the workspace's first paint.
  expect(loads.shared).not.toHaveBeenCalled();
  await vi.waitFor(() => expect(loads.cash).toHaveBeenCalled());
  expect(loads.shared).toHaveBeenCalledTimes(1);
  expect(loads.settings).not.toHaveBeenCalled();
});

test('stops loading when the workspace goes away', async () => {
  const load = vi.fn(pageModule);
  const stop = preloadTaskPages({ inventario: lazyTaskPage(load) } as unknown as TaskPages<TaskInputMap>, ['inventario']);
  stop();
  await new Promise((resolve) => setTimeout(resolve, 50));
  expect(load).not.toHaveBeenCalled();
});
