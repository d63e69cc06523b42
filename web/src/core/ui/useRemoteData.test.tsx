import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { publishDataChange } from '../bus/dataChangeBus';
import { PageActivityProvider } from './pageActivity';
import { useRemoteData } from './useRemoteData';

function Stock({ load, productId = 'p1' }: { load(productId: string, signal: AbortSignal): Promise<string>; productId?: string }) {
  const stock = useRemoteData((signal) => load(productId, signal), [productId], { tenantId: 't1', topics: ['inventory', 'products'] });
  return (
    <div>
      <p data-testid="state">{stock.loading ? 'cargando' : (stock.error ?? stock.data)}</p>
      <button type="button" onClick={stock.reload}>
        Reintentar
      </button>
    </div>
  );
}

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((ok, fail) => {
    resolve = ok;
    reject = fail;
  });
  return { promise, resolve, reject };
}

function countingLoad() {
  let calls = 0;
  const load = vi.fn(async (productId: string) => `${productId}: ${(calls += 1)}`);
  return load;
}

const state = () => screen.getByTestId('state').textContent;

describe('useRemoteData', () => {
  it('reloads when one of its topics changes for its tenant, and not for other topics or tenants', async () => {
    const load = countingLoad();
    render(<Stock load={load} />);
    expect(await screen.findByText('p1: 1')).toBeTruthy();

    act(() => publishDataChange('t1', ['sales']));
    act(() => publishDataChange('t2', ['inventory']));
    await act(async () => undefined);
    expect(load).toHaveBeenCalledTimes(1);

    act(() => publishDataChange('t1', ['inventory']));
    expect(await screen.findByText('p1: 2')).toBeTruthy();
  });

  it('reloads when its tab is shown again, and ignores announcements while hidden', async () => {
    const load = countingLoad();
    const { rerender } = render(
      <PageActivityProvider isActive>
        <Stock load={load} />
      </PageActivityProvider>,
    );
    expect(await screen.findByText('p1: 1')).toBeTruthy();
    rerender(
      <PageActivityProvider isActive={false}>
        <Stock load={load} />
      </PageActivityProvider>,
    );
    act(() => publishDataChange('t1', ['products']));
    await act(async () => undefined);
    expect(load).toHaveBeenCalledTimes(1);

    rerender(
      <PageActivityProvider isActive>
        <Stock load={load} />
      </PageActivityProvider>,
    );
    expect(await screen.findByText('p1: 2')).toBeTruthy();
    expect(load).toHaveBeenCalledTimes(2);
  });

  it('shows the failure message and loads again on retry', async () => {
    const load = vi.fn().mockRejectedValueOnce(new Error('No pudimos conectar con el servidor.')).mockResolvedValue('p1: 7');
    render(<Stock load={load} />);
    expect(await screen.findByText('No pudimos conectar con el servidor.')).toBeTruthy();
    await userEvent.click(screen.getByRole('button', { name: 'Reintentar' }));
    expect(await screen.findByText('p1: 7')).toBeTruthy();
  });

  it('drops the answer of a load that a newer one has overtaken, and aborts its request', async () => {
    const first = deferred<string>();
    const second = deferred<string>();
    const signals: AbortSignal[] = [];
    const load = vi.fn((_productId: string, signal: AbortSignal) => {
      signals.push(signal);
      return signals.length === 1 ? first.promise : second.promise;
    });
    const { rerender } = render(<Stock load={load} productId="p1" />);
    rerender(<Stock load={load} productId="p2" />);
    expect(signals[0]?.aborted).toBe(true);

    await act(async () => second.resolve('p2: nuevo'));
    await act(async () => first.resolve('p1: viejo'));
    expect(state()).toBe('p2: nuevo');
  });
});
