import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { StoredPurchaseWithholding } from '../records/purchase';
import { savedPurchase } from '../receipt/purchaseFixtures.testing';
import { declareWithholdingRemittance } from './remittanceApi';
import { WithholdingRemittanceReview } from './WithholdingRemittanceReview';

vi.mock('./remittanceApi', () => ({ declareWithholdingRemittance: vi.fn() }));
const declare = vi.mocked(declareWithholdingRemittance);

const withholding = savedPurchase.withholdings[0]!;
const formName = 'Declaración de Compra de productos · proveedor declarante';
const reference = 'Formulario 350 · dic 2026';

beforeEach(() => declare.mockReset());

function review(isDirection: boolean, purchase = savedPurchase) {
  return render(<WithholdingRemittanceReview isDirection={isDirection} purchase={purchase} tenantId="tenant-1" />);
}

const field = {
  status: () => screen.getByRole('combobox', { name: 'Estado según el soporte' }) as HTMLSelectElement,
  reference: () => screen.getByRole('textbox', { name: 'Referencia o soporte de la declaración' }) as HTMLInputElement,
  check: () => screen.getByRole('checkbox') as HTMLInputElement,
  save: () => screen.getByRole('button', { name: /declaración/ }) as HTMLButtonElement,
};
const optionTexts = () => within(field.status()).getAllByRole('option').map((option) => option.textContent);

async function fillReady(user: ReturnType<typeof userEvent.setup>, status: string) {
  await user.selectOptions(field.status(), status);
  await user.type(field.reference(), `  ${reference}  `);
  await user.click(field.check());
}

describe('the withholding remittance review', () => {
  it('shows nothing for a purchase without withholdings', () => {
    const { container } = review(true, { ...savedPurchase, withholdings: [] });
    expect(container.innerHTML).toBe('');
  });

  it('shows what is recorded and, to anyone but the owner, only that Dirección may declare', () => {
    review(false);
    expect(screen.getByText('Revisar retenciones · COMP-0004')).toBeTruthy();
    const form = screen.getByRole('form', { name: formName });
    expect(within(form).getByText('Compra de productos · proveedor declarante · $ 644')).toBeTruthy();
    expect(within(form).getByText('Estado registrado: Sin confirmar')).toBeTruthy();
    expect(within(form).getByText('Solo Dirección puede registrar esta declaración.')).toBeTruthy();
    expect(within(form).queryByRole('combobox')).toBeNull();
    expect(within(form).queryByRole('button')).toBeNull();
  });

  it('starts on the stored declaration, and any change of status or reference unticks the confirmation', async () => {
    const user = userEvent.setup();
    const stored: StoredPurchaseWithholding = { ...withholding, remittanceStatus: 'unremitted', remittanceReference: 'Acta 2026-11' };
    review(true, { ...savedPurchase, withholdings: [stored] });
    expect(field.status().value).toBe('unremitted');
    expect(field.reference().value).toBe('Acta 2026-11');
    expect(field.check().checked).toBe(false);
    expect(optionTexts()).toEqual(['Selecciona un estado confirmado', 'No remitida', 'Remitida']);

    await user.click(field.check());
    expect(field.save().disabled).toBe(false);
    await user.type(field.reference(), 'b');
    expect(field.check().checked).toBe(false);
    expect(field.save().disabled).toBe(true);
    await user.click(field.check());
    await user.selectOptions(field.status(), 'remitted');
    expect(field.check().checked).toBe(false);
  });

  it('keeps the button disabled with 7 characters after trimming, and an unknown status starts unchosen', async () => {
    const user = userEvent.setup();
    review(true);
    expect(field.status().value).toBe('');
    await user.selectOptions(field.status(), 'remitted');
    await user.type(field.reference(), '  1234567  ');
    await user.click(field.check());
    expect(field.save().disabled).toBe(true);
    await user.type(field.reference(), '8');
    await user.click(field.check());
    expect(field.save().disabled).toBe(false);
  });

  it('saves the trimmed reference, shows the answer at once and no longer offers "No remitida"', async () => {
    const user = userEvent.setup();
    let answer!: (value: { withholding: StoredPurchaseWithholding }) => void;
    declare.mockReturnValueOnce(new Promise((resolve) => (answer = resolve)));
    review(true);
    await fillReady(user, 'remitted');
    await user.click(field.save());

    expect(declare).toHaveBeenCalledWith('wh-1', { status: 'remitted', reference }, 'tenant-1');
    expect(field.save().textContent).toBe('Guardando declaración…');
    expect(field.reference().disabled).toBe(true);
    expect(screen.getByText('Guardando el soporte; no cierres esta vista.')).toBeTruthy();

    answer({ withholding: { ...withholding, remittanceStatus: 'remitted', remittanceReference: reference, remittanceRecordedAt: '2026-12-16T15:30:00.000Z' } });
    expect(await screen.findByText('Declaración guardada con trazabilidad. Los importes no cambiaron.')).toBeTruthy();
    expect(screen.getByText('Estado registrado: Remitida')).toBeTruthy();
    expect(screen.getByText(`Soporte: ${reference}`)).toBeTruthy();
    expect(screen.getByText(/^Declaración registrada: 16\/12\/2026, 10:30/)).toBeTruthy();
    expect(field.check().checked).toBe(false);
    expect(optionTexts()).toEqual(['Selecciona un estado confirmado', 'Remitida']);
    expect(declare).toHaveBeenCalledTimes(1);
  });

  it.each([
    { failure: new Error('Una retención remitida no se puede marcar como no remitida.'), shown: 'Una retención remitida no se puede marcar como no remitida.' },
    { failure: new Error(''), shown: 'No pudimos confirmar la declaración. Puedes reintentar con los mismos datos.' },
  ])('a refused save shows "$shown" and keeps the values for a retry', async ({ failure, shown }) => {
    const user = userEvent.setup();
    declare.mockRejectedValueOnce(failure);
    review(true);
    await fillReady(user, 'unremitted');
    await user.click(field.save());
    expect((await screen.findByRole('alert')).textContent).toBe(shown);
    expect(field.status().value).toBe('unremitted');
    expect(field.reference().value).toBe(`  ${reference}  `);
    expect(field.save().textContent).toBe('Guardar declaración');
  });
});
