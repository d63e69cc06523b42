import { fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { DateField } from './DateField';

function Period({ initial = '', min, max, onValue }: { initial?: string; min?: string; max?: string; onValue?(value: string): void }) {
  const [value, setValue] = useState(initial);
  return (
    <>
      <DateField
        label="Desde"
        value={value}
        min={min}
        max={max}
        onChange={(date) => {
          setValue(date);
          onValue?.(date);
        }}
      />
      <button type="button" onClick={() => setValue('2026-01-31')}>
        Enero
      </button>
    </>
  );
}

describe('DateField', () => {
  it('is typed as dd/mm/aaaa, whatever the browser\'s language, and gives the page YYYY-MM-DD', async () => {
    const user = userEvent.setup();
    const values: string[] = [];
    render(<Period onValue={(value) => values.push(value)} />);
    const input = screen.getByLabelText('Desde');
    expect(input.getAttribute('type')).toBe('text');
    expect(input.getAttribute('placeholder')).toBe('dd/mm/aaaa');

    await user.type(input, '0903202');
    expect(input).toHaveProperty('value', '09/03/202');
    expect(values).toEqual([]);
    await user.type(input, '6');
    expect(input).toHaveProperty('value', '09/03/2026');
    expect(values).toEqual(['2026-03-09']);
    // Unfinished again, the field holds no date, as the browser's own date input.
    await user.type(input, '{Backspace}');
    expect(values.at(-1)).toBe('');
  });

  it('shows a value the page sets, and takes a whole YYYY-MM-DD at once as a pasted date', async () => {
    const user = userEvent.setup();
    const values: string[] = [];
    render(<Period initial="2026-12-03" onValue={(value) => values.push(value)} />);
    const input = screen.getByLabelText('Desde');
    expect(input).toHaveProperty('value', '03/12/2026');
    await user.click(screen.getByRole('button', { name: 'Enero' }));
    expect(input).toHaveProperty('value', '31/01/2026');
    fireEvent.change(input, { target: { value: '2026-02-14' } });
    expect(input).toHaveProperty('value', '14/02/2026');
    expect(values).toEqual(['2026-02-14']);
  });

  it('refuses an unfinished date and one out of its range as a form submission checks them', async () => {
    const user = userEvent.setup();
    render(<Period min="2026-03-01" max="2026-03-31" />);
    const input = screen.getByLabelText<HTMLInputElement>('Desde');
    expect(input.validationMessage).toBe('');
    await user.type(input, '15/3');
    expect(input.validationMessage).toBe('Escribe la fecha como dd/mm/aaaa.');
    await user.type(input, '/2026');
    expect(input.validationMessage).toBe('');
    await user.clear(input);
    await user.type(input, '28022026');
    expect(input.validationMessage).toBe('Usa una fecha desde el 01/03/2026.');
    await user.clear(input);
    await user.type(input, '01042026');
    expect(input.validationMessage).toBe('Usa una fecha hasta el 31/03/2026.');
  });
});
