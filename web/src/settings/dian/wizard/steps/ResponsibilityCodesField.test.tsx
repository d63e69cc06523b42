import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it } from 'vitest';
import { ResponsibilityCodesField } from './ResponsibilityCodesField';

function Harness({ initial }: { initial: string[] }) {
  const [codes, setCodes] = useState(initial);
  return (
    <>
      <ResponsibilityCodesField codes={codes} disabled={false} onChange={setCodes} />
      <output>{JSON.stringify(codes)}</output>
      <button type="button" onClick={() => setCodes(['O-13'])}>
        Leer de nuevo
      </button>
    </>
  );
}

describe('ResponsibilityCodesField', () => {
  it('lets a second code be typed after a comma, keeping the list clean meanwhile', async () => {
    render(<Harness initial={['R-99-PN']} />);
    const input = screen.getByRole<HTMLInputElement>('textbox', { name: /Responsabilidad fiscal DIAN/ });
    await userEvent.type(input, ', o-15');
    expect(input.value).toBe('R-99-PN, o-15');
    expect(screen.getByRole('status').textContent).toBe('["R-99-PN","O-15"]');
  });

  it('shows a list replaced from outside instead of the old text', async () => {
    render(<Harness initial={['R-99-PN']} />);
    await userEvent.click(screen.getByRole('button', { name: 'Leer de nuevo' }));
    expect(screen.getByRole<HTMLInputElement>('textbox', { name: /Responsabilidad fiscal DIAN/ }).value).toBe('O-13');
  });
});
