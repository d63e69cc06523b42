import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { MoneyField } from './MoneyField';

const reported: (number | null)[] = [];

function Harness({ initial = '' }: { initial?: string }) {
  const [text, setText] = useState(initial);
  return (
    <MoneyField
      label="Efectivo recibido"
      value={text}
      onChange={(next, amount) => {
        setText(next);
        reported.push(amount);
      }}
    />
  );
}

function field(): HTMLInputElement {
  return screen.getByLabelText('Efectivo recibido');
}

beforeEach(() => {
  reported.length = 0;
});

describe('MoneyField', () => {
  it('groups the pesos as they are typed and reports each amount', async () => {
    const user = userEvent.setup();
    render(<Harness />);
    await user.type(field(), '1500000');
    expect(field().value).toBe('1.500.000');
    expect(reported).toEqual([1, 15, 150, 1500, 15000, 150000, 1500000]);
  });

  it.each([
    ['a text that is not an amount', '12,5', '12,5', null],
    ['a thirteenth digit after a grouped amount', '1234567890123', '123.456.789.0123', null],
    ['an emptied field', '{Backspace}', '', 0],
  ])('shows %s as typed and reports it', async (_case, keys, shown, amount) => {
    const user = userEvent.setup();
    render(<Harness initial={keys === '{Backspace}' ? '5' : ''} />);
    await user.type(field(), keys);
    expect(field().value).toBe(shown);
    expect(reported.at(-1)).toBe(amount);
  });

  it('keeps the caret after the digit typed in the middle when the points move', async () => {
    const user = userEvent.setup();
    render(<Harness initial="1.500.000" />);
    await user.type(field(), '2', { initialSelectionStart: 1, initialSelectionEnd: 1 });
    expect(field().value).toBe('12.500.000');
    expect(field().selectionStart).toBe(2);
    await user.keyboard('3');
    expect(field().value).toBe('123.500.000');
  });
});
