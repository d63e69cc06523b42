import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it } from 'vitest';
import { emptyCashCounts } from '../logic';
import { DenominationCounter } from './DenominationCounter';

function CountedDrawer() {
  const [counts, setCounts] = useState(emptyCashCounts);
  return <DenominationCounter counts={counts} onCount={(key, count) => setCounts((previous) => ({ ...previous, [key]: count }))} />;
}

const total = () => screen.getByRole<HTMLInputElement>('textbox', { name: 'Valor total en billetes de $50 mil' });
const count = () => screen.getByRole<HTMLInputElement>('spinbutton', { name: 'Cantidad de billetes de $50 mil' });

describe('the denomination counter', () => {
  it('counts bills from a typed total and refuses a total that is not a multiple, keeping the previous one', async () => {
    render(<CountedDrawer />);
    await userEvent.clear(total());
    await userEvent.type(total(), '150000{Enter}');
    expect(count().value).toBe('3');
    expect(total().value).toBe('150.000');

    await userEvent.clear(total());
    await userEvent.type(total(), '120000');
    await userEvent.tab();
    expect(screen.getByRole('alert').textContent).toBe('Usa un múltiplo exacto de $50 mil.');
    expect(total().value).toBe('150.000');
    expect(count().value).toBe('3');
  });

  it('rebuilds the total from every count change, typed or stepped', async () => {
    render(<CountedDrawer />);
    await userEvent.clear(count());
    await userEvent.type(count(), '12000');
    expect(count().value).toBe('10000');
    expect(total().value).toBe('500.000.000');
    await userEvent.click(screen.getByRole('button', { name: 'Quitar un billete de $50 mil' }));
    expect(total().value).toBe('499.950.000');
    await userEvent.click(screen.getByRole('button', { name: 'Agregar una moneda de $1 mil' }));
    expect(screen.getByRole<HTMLInputElement>('textbox', { name: 'Valor total en monedas de $1 mil' }).value).toBe('1.000');
  });
});
