import { act, fireEvent, render, screen } from '@testing-library/react';
import { SearchSelect } from './SearchSelect';

interface Product {
  id: string;
  name: string;
  stock: number;
}

const products: Product[] = [
  { id: 'a', name: 'Tornillo 1/4', stock: 5 },
  { id: 'b', name: 'Tornillo 3/8', stock: 0 },
  { id: 'c', name: 'Tornillo 1/2', stock: 2 },
  { id: 'd', name: 'Tornillo 5/8', stock: 0 },
];

function renderSearch(search = vi.fn(async (query: string) => products.filter((p) => p.name.toLowerCase().includes(query.toLowerCase())))) {
  const picked: Product[] = [];
  render(
    <SearchSelect<Product>
      label="Buscar producto"
      search={search}
      optionKey={(product) => product.id}
      renderOption={(product) => product.name}
      isUnavailable={(product) => product.stock <= 0}
      onPick={(product) => picked.push(product)}
    />,
  );
  return { search, picked, box: screen.getByRole('combobox', { name: 'Buscar producto' }) };
}

// Events fired directly: user-event's wrapper waits on a real timer that the fake clock would hold.
function typeInto(box: HTMLElement, text: string) {
  fireEvent.change(box, { target: { value: text } });
}

function press(box: HTMLElement, ...keys: string[]) {
  for (const key of keys) fireEvent.keyDown(box, { key });
}

async function pause(ms = 250) {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(ms);
  });
}

function activeOption(box: HTMLElement): string | null {
  const id = box.getAttribute('aria-activedescendant');
  return id ? (document.getElementById(id)?.textContent ?? null) : null;
}

beforeEach(() => {
  vi.useFakeTimers();
});

afterEach(() => {
  vi.useRealTimers();
});

describe('SearchSelect', () => {
  it.each([
    ['no key: the first pickable option is active', [], 'Tornillo 1/4', true, null],
    ['ArrowDown skips the unavailable option', ['ArrowDown'], 'Tornillo 1/2', true, null],
    ['ArrowDown twice wraps around past the last unavailable one', ['ArrowDown', 'ArrowDown'], 'Tornillo 1/4', true, null],
    ['ArrowUp wraps to the last pickable option', ['ArrowUp'], 'Tornillo 1/2', true, null],
    ['Enter picks the active option and closes', ['ArrowDown', 'Enter'], null, false, 'Tornillo 1/2'],
    ['Escape closes without picking', ['Escape'], null, false, null],
    ['ArrowDown opens the closed list again', ['Escape', 'ArrowDown'], 'Tornillo 1/4', true, null],
  ])('%s', async (_case, keys, active, expanded, picked) => {
    const search = renderSearch();
    typeInto(search.box, 'torn');
    await pause();
    press(search.box, ...keys);
    expect(activeOption(search.box)).toBe(active);
    expect(search.box.getAttribute('aria-expanded')).toBe(String(expanded));
    expect(search.picked.map((product) => product.name)).toEqual(picked ? [picked] : []);
  });

  it('announces the number of results', async () => {
    const search = renderSearch();
    typeInto(search.box, 'torn');
    await pause();
    expect(screen.getByRole('status').textContent).toBe('4 resultados');
    expect(screen.getAllByRole('option')).toHaveLength(4);
    expect(screen.getAllByRole('option').filter((option) => option.getAttribute('aria-disabled') === 'true')).toHaveLength(2);
  });

  it('searches once typing pauses, and refines with what is typed next', async () => {
    const search = renderSearch();
    typeInto(search.box, 't');
    await pause(200);
    typeInto(search.box, 'tor');
    await pause(249);
    expect(search.search).not.toHaveBeenCalled();
    await pause(1);
    expect(search.search).toHaveBeenCalledTimes(1);
    expect(search.search.mock.calls[0]?.[0]).toBe('tor');

    typeInto(search.box, 'tornillo 1/');
    await pause();
    expect(search.search).toHaveBeenCalledTimes(2);
    expect(search.search.mock.calls[1]?.[0]).toBe('tornillo 1/');
    expect(screen.getAllByRole('option').map((option) => option.textContent)).toEqual(['Tornillo 1/4', 'Tornillo 1/2']);
  });

  it('does not pick from the previous matches while the refined search is pending', async () => {
    const search = renderSearch();
    typeInto(search.box, 'torn');
    await pause();
    typeInto(search.box, 'tornillo 1/2');
    press(search.box, 'Enter');
    expect(search.picked).toEqual([]);
    await pause();
    press(search.box, 'Enter');
    expect(search.picked.map((product) => product.name)).toEqual(['Tornillo 1/2']);
  });

  it('drops the answer of a query that typing has overtaken', async () => {
    let answerFirst: (found: Product[]) => void = () => undefined;
    const search = renderSearch(
      vi.fn((query: string) => (query === 'tor' ? new Promise<Product[]>((resolve) => (answerFirst = resolve)) : Promise.resolve([products[2]!]))),
    );
    typeInto(search.box, 'tor');
    await pause();
    typeInto(search.box, 'tornillo 1/2');
    await pause();
    await act(async () => answerFirst(products));
    expect(screen.getAllByRole('option').map((option) => option.textContent)).toEqual(['Tornillo 1/2']);
  });
});
