import { fireEvent, render, screen } from '@testing-library/react';
import { AppFailureBoundary } from './AppFailureBoundary';

function FailingRoot(): never {
  throw new Error('root failed');
}

describe('AppFailureBoundary', () => {
  const realLocation = window.location;
  afterEach(() => {
    Object.defineProperty(window, 'location', { configurable: true, value: realLocation });
    vi.restoreAllMocks();
  });

  it('replaces a failed application with a screen that logs the fault and reloads the program', () => {
    const reload = vi.fn();
    Object.defineProperty(window, 'location', { configurable: true, value: { ...realLocation, reload } });
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    render(
      <AppFailureBoundary>
        <FailingRoot />
      </AppFailureBoundary>,
    );
    expect(screen.getByRole('alert').textContent).toContain('Tendral POS tuvo un problema');
    expect(logged.mock.calls.some(([text]) => text === 'The application failed.')).toBe(true);
    fireEvent.click(screen.getByRole('button', { name: 'Recargar' }));
    expect(reload).toHaveBeenCalledOnce();
  });
});
