import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { NoticeProvider, successNoticeMs } from './NoticeProvider';
import { useNotices } from './useNotices';

function SavePage() {
  const notices = useNotices();
  return (
    <>
      <button type="button" onClick={() => notices.success('Producto guardado.')}>
        Guardar
      </button>
      <button type="button" onClick={() => notices.failure('No pudimos guardar el producto.')}>
        Fallar
      </button>
    </>
  );
}

afterEach(() => {
  vi.useRealTimers();
});

describe('NoticeProvider', () => {
  it('reads a success out politely and lets it go by itself; a failure interrupts and stays until closed', () => {
    vi.useFakeTimers();
    render(
      <NoticeProvider>
        <SavePage />
      </NoticeProvider>,
    );
    fireEvent.click(screen.getByRole('button', { name: 'Guardar' }));
    fireEvent.click(screen.getByRole('button', { name: 'Fallar' }));
    expect(within(screen.getByRole('status')).getByText('Producto guardado.')).toBeTruthy();
    expect(within(screen.getByRole('alert')).getByText('No pudimos guardar el producto.')).toBeTruthy();

    act(() => vi.advanceTimersByTime(successNoticeMs));
    expect(screen.queryByText('Producto guardado.')).toBeNull();
    expect(screen.getByText('No pudimos guardar el producto.')).toBeTruthy();

    fireEvent.click(within(screen.getByRole('alert')).getByRole('button', { name: 'Cerrar aviso' }));
    expect(screen.queryByText('No pudimos guardar el producto.')).toBeNull();
  });
});
