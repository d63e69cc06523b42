import { cleanup, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import type { PurchasePaymentMethod } from '../records/purchasingBootstrap';
import type { PurchasePayment } from '../records/payment';
import { PurchasePaymentSplit } from './PurchasePaymentSplit';

afterEach(cleanup);

const methods: PurchasePaymentMethod[] = [
  { id: 'pm-cash', name: 'Efectivo', isDefault: true },
  { id: 'pm-transfer', name: 'Transferencia', isDefault: false },
];

const cash = (amountCop: number): PurchasePayment => ({ amountCop, paymentType: 'cash', paymentMethodId: 'pm-cash' });

// Holds the parts and the shared credit days as the purchase entry does.
function Harness({ totalCop, start, paymentMethods = methods }: { totalCop: number; start: PurchasePayment[]; paymentMethods?: PurchasePaymentMethod[] }) {
  const [parts, setParts] = useState(start);
  const [creditDays, setCreditDays] = useState(30);
  return (
    <>
      <PurchasePaymentSplit
        totalCop={totalCop}
        payments={parts}
        creditDays={creditDays}
        paymentMethods={paymentMethods}
        onChange={(next, days) => {
          setParts(next);
          setCreditDays(days);
        }}
      />
      <pre data-testid="parts">{JSON.stringify(parts)}</pre>
      <pre data-testid="shared-days">{creditDays}</pre>
    </>
  );
}

function setup(props: Parameters<typeof Harness>[0]) {
  render(<Harness {...props} />);
  return userEvent.setup();
}

const parts = () => JSON.parse(screen.getByTestId('parts').textContent ?? '[]') as PurchasePayment[];
const balance = () => screen.getByRole('status').textContent?.replace(/\u00a0/g, ' ');

describe('PurchasePaymentSplit', () => {
  it('shows the net, and completes a split of cash then the remainder by another medium', async () => {
    const user = setup({ totalCop: 150_000, start: [cash(150_000)] });
    expect(screen.getByRole('region', { name: '¿Cómo pagaste?' }).textContent?.replace(/\u00a0/g, ' ')).toContain('$ 150.000');
    expect(balance()).toBe('¡Pago completo!');
    expect(screen.getByRole('button', { name: '+ Otro medio de pago' })).toHaveProperty('disabled', true);

    const first = screen.getByLabelText('Valor del pago 1');
    await user.clear(first);
    await user.type(first, '100000');
    expect(balance()).toBe('Faltan $ 50.000');
    await user.click(screen.getByRole('button', { name: '+ Otro medio de pago' }));
    // The new part takes what is left, with the first method.
    expect(parts()).toEqual([cash(100_000), cash(50_000)]);
    expect(balance()).toBe('¡Pago completo!');
  });

  it('holds a typed value to what the other parts leave, and an empty value reads as nothing', async () => {
    const user = setup({ totalCop: 100_000, start: [cash(60_000), cash(40_000)] });
    const second = screen.getByLabelText('Valor del pago 2');
    await user.clear(second);
    expect(second).toHaveProperty('value', '');
    expect(balance()).toBe('Faltan $ 40.000');
    await user.type(second, '90000');
    expect(parts()[1].amountCop).toBe(40_000);
  });

  it('gives credit to one part only, with days of at least 1 shared with the entry', async () => {
    const user = setup({ totalCop: 150_000, start: [cash(100_000), cash(50_000)] });
    await user.selectOptions(screen.getByLabelText('Medio de pago 2'), 'A crédito');
    expect(parts()[1]).toEqual({ amountCop: 50_000, paymentType: 'credit', creditDays: 30 });
    const firstCredit = [...(screen.getByLabelText('Medio de pago 1') as HTMLSelectElement).options].find((option) => option.text === 'A crédito');
    expect(firstCredit?.disabled).toBe(true);

    const days = screen.getByLabelText('Días para pagar');
    await user.clear(days);
    await user.type(days, '0');
    expect(parts()[1].creditDays).toBe(1);
    await user.clear(days);
    await user.type(days, '45');
    await user.tab();
    expect(days).toHaveProperty('value', '45');
    expect(parts()[1].creditDays).toBe(45);
    expect(screen.getByTestId('shared-days').textContent).toBe('45');

    // Back to a method: the part takes its type and loses its days.
    await user.selectOptions(screen.getByLabelText('Medio de pago 2'), 'Transferencia');
    expect(parts()[1]).toEqual({ amountCop: 50_000, paymentType: 'transfer', paymentMethodId: 'pm-transfer' });
    expect(screen.queryByLabelText('Días para pagar')).toBeNull();
  });

  it('removes a part with its ×', async () => {
    const user = setup({ totalCop: 150_000, start: [cash(100_000), cash(50_000)] });
    await user.click(screen.getByRole('button', { name: 'Quitar pago 1' }));
    expect(parts()).toEqual([cash(50_000)]);
    expect(balance()).toBe('Faltan $ 100.000');
  });

  it.each([
    ['at 12 parts', 1_000_000, Array.from({ length: 12 }, () => cash(1_000)), methods],
    ['without payment methods', 1_000, [], []],
  ])('offers no other medium %s', (_case, totalCop, start, paymentMethods) => {
    setup({ totalCop, start, paymentMethods });
    expect(balance()).toMatch(/^Faltan /);
    expect(screen.getByRole('button', { name: '+ Otro medio de pago' })).toHaveProperty('disabled', true);
  });
});
