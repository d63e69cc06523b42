import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { OpenTaskDialog } from './OpenTaskDialog';

function renderDialog() {
  const choices = { onContinue: vi.fn(), onOpenNew: vi.fn(), onCancel: vi.fn() };
  render(<OpenTaskDialog label="Facturación" {...choices} />);
  return choices;
}

describe('OpenTaskDialog', () => {
  it('opens on "Abrir nueva pestaña", so Enter opens the new tab', async () => {
    const choices = renderDialog();
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Abrir nueva pestaña' }));
    await userEvent.keyboard('{Enter}');
    expect(choices.onOpenNew).toHaveBeenCalledOnce();
    expect(choices.onCancel).not.toHaveBeenCalled();
  });

  it('cancels on Escape and does nothing else', async () => {
    const choices = renderDialog();
    await userEvent.keyboard('{Escape}');
    expect(choices.onCancel).toHaveBeenCalledOnce();
    expect(choices.onOpenNew).not.toHaveBeenCalled();
    expect(choices.onContinue).not.toHaveBeenCalled();
  });
});
