import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { Suspense } from 'react';
import { TaskPageBoundary } from './TaskPageBoundary';
import { lazyTaskPage } from '../workspace/lazyTaskPage';

test('a page whose module failed to load loads again when the tab retries', async () => {
  const error = vi.spyOn(console, 'error').mockImplementation(() => {});
  let moduleReachable = false;
  const load = vi.fn(async () => {
    if (!moduleReachable) throw new TypeError('Failed to fetch dynamically imported module');
    return { default: ({ note }: { note: string }) => <p>{note}</p> };
  });
  const Page = lazyTaskPage(load);

  render(
    <TaskPageBoundary taskId="cuadre-caja">
      <Suspense fallback={<p>Cargando</p>}>
        <Page note="página cargada" />
      </Suspense>
    </TaskPageBoundary>,
  );
  const retry = await screen.findByRole('button', { name: 'Reintentar' });
  moduleReachable = true;
  await userEvent.click(retry);

  expect(await screen.findByText('página cargada')).toBeTruthy();
  expect(screen.queryByRole('alert')).toBeNull();
  error.mockRestore();
});

test('a page whose module was loaded ahead draws at once, without its loading card', async () => {
  const Page = lazyTaskPage(async () => ({ default: ({ note }: { note: string }) => <p>{note}</p> }));
  await Page.preload();

  render(
    <Suspense fallback={<p>Cargando</p>}>
      <Page note="página cargada" />
    </Suspense>,
  );
  // Synchronously: a loading card once shown would stay for React's fallback throttle.
  expect(screen.getByText('página cargada')).toBeTruthy();
  expect(screen.queryByText('Cargando')).toBeNull();
});
