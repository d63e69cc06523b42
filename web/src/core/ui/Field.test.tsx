import { render, screen } from '@testing-library/react';
import { TextField } from './TextField';

function describedTexts(input: HTMLElement): string[] {
  return (input.getAttribute('aria-describedby') ?? '')
    .split(' ')
    .filter(Boolean)
    .map((id) => document.getElementById(id)?.textContent ?? '');
}

describe('Field', () => {
  it('ties its hint and, when there is one, its error to the control', () => {
    const { rerender } = render(<TextField label="Nueva clave" type="password" hint="Usa al menos 10 caracteres." />);
    const input = screen.getByLabelText('Nueva clave');
    expect(describedTexts(input)).toEqual(['Usa al menos 10 caracteres.']);
    expect(input.getAttribute('aria-invalid')).toBeNull();

    rerender(<TextField label="Nueva clave" type="password" hint="Usa al menos 10 caracteres." error="Usa mínimo 10 caracteres." />);
    expect(describedTexts(input)).toEqual(['Usa al menos 10 caracteres.', 'Usa mínimo 10 caracteres.']);
    expect(input.getAttribute('aria-invalid')).toBe('true');
  });

  it('keeps the error line in place while there is no error, so an error does not move the form', () => {
    const { container, rerender } = render(<TextField label="Usuario" />);
    const line = container.querySelector('[aria-live="polite"]');
    expect(line?.textContent).toBe('');
    rerender(<TextField label="Usuario" error="Escribe tu usuario." />);
    expect(container.querySelector('[aria-live="polite"]')).toBe(line);
    expect(line?.textContent).toBe('Escribe tu usuario.');
  });
});
