import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { apiWrite } from '../../core/api/apiRequest';
import { invalidateCommercialBootstrap, loadCommercialBootstrap } from '../../core/api/bootstrapCaches';
import type { CommercialBootstrap } from '../../core/records/bootstrapRecords';
import { defaultCreditSettings, type CreditSettings } from '../../core/records/settingsRecords';
import { CreditSettingsCard } from './CreditSettingsCard';

// The credit card inside a page that holds its record, with the server faked.
vi.mock('../../core/api/apiRequest', () => ({ apiWrite: vi.fn() }));
vi.mock('../../core/api/bootstrapCaches', () => ({ loadCommercialBootstrap: vi.fn(), invalidateCommercialBootstrap: vi.fn() }));

const tenantId = 'tenant-demo';
const stored: CreditSettings = {
  ...defaultCreditSettings,
  enabled: true,
  paymentMethodId: 'pm-credito',
  termDays: 45,
  paymentPlan: 'installments',
  installmentCount: 6,
  chargeInterest: true,
  monthlyInterestRate: 2.5,
};

function Page({ ready = true, onMethods = vi.fn(), onMessage = vi.fn() }) {
  const [settings, setSettings] = useState(stored);
  return (
    <CreditSettingsCard
      tenantId={tenantId}
      canManage
      ready={ready}
      settings={settings}
      onChange={setSettings}
      onPaymentMethods={onMethods}
      onMessage={onMessage}
    />
  );
}

const save = () => screen.getByRole<HTMLButtonElement>('button', { name: 'Guardar Crédito propio' });
const input = (name: string) => screen.getByRole<HTMLInputElement>('spinbutton', { name });

beforeEach(() => {
  vi.mocked(apiWrite).mockReset();
  vi.mocked(loadCommercialBootstrap).mockReset();
});

describe('the own-credit card', () => {
  it('switched off, disables its fields but sends every value it held, then takes the new payment methods', async () => {
    const methods = [{ id: 'pm-efectivo', name: 'Efectivo', isDefault: true }];
    vi.mocked(apiWrite).mockImplementation((_method, _path, _tenant, body) => Promise.resolve({ creditSettings: body }));
    vi.mocked(loadCommercialBootstrap).mockResolvedValue({ paymentMethods: methods } as CommercialBootstrap);
    const onMethods = vi.fn();
    const onMessage = vi.fn();
    render(<Page onMethods={onMethods} onMessage={onMessage} />);

    await userEvent.click(screen.getByRole('switch', { name: 'Crédito propio' }));
    expect(screen.getByText('Inactivo')).toBeTruthy();
    expect(input('Número de cuotas').disabled).toBe(true);
    expect(screen.getByRole<HTMLSelectElement>('combobox', { name: 'Plazo para pagar' }).disabled).toBe(true);

    await userEvent.click(save());
    expect(apiWrite).toHaveBeenCalledWith('PUT', '/v1/settings/credit', tenantId, { ...stored, enabled: false });
    expect(invalidateCommercialBootstrap).toHaveBeenCalledWith(tenantId);
    await vi.waitFor(() => expect(onMethods).toHaveBeenCalledWith(methods));
    expect(onMessage).toHaveBeenLastCalledWith('Crédito propio quedó desactivado para nuevas ventas.');
  });

  it('keeps numbers as typed, beyond the limits, for the server to judge', async () => {
    vi.mocked(apiWrite).mockRejectedValue(new Error('Las cuotas van de 2 a 36.'));
    const onMessage = vi.fn();
    render(<Page onMessage={onMessage} />);
    await userEvent.clear(input('Número de cuotas'));
    await userEvent.type(input('Número de cuotas'), '40');
    await userEvent.click(save());

    expect(vi.mocked(apiWrite).mock.calls[0]?.[3]).toMatchObject({ installmentCount: 40 });
    await vi.waitFor(() => expect(onMessage).toHaveBeenLastCalledWith('Las cuotas van de 2 a 36.'));
    expect(input('Número de cuotas').value).toBe('40');
    expect(loadCommercialBootstrap).not.toHaveBeenCalled();
  });

  it('follows the plan choice: one payment hides the count, instalments bring back at least two', async () => {
    render(<Page />);
    const plan = screen.getByRole('combobox', { name: '¿Cómo paga?' });
    await userEvent.selectOptions(plan, 'full');
    expect(screen.queryByRole('spinbutton', { name: 'Número de cuotas' })).toBeNull();
    await userEvent.selectOptions(plan, 'installments');
    expect(input('Número de cuotas').value).toBe('2');
  });

  it('cannot save before a load of the tenant has succeeded', () => {
    render(<Page ready={false} />);
    expect(save().disabled).toBe(true);
  });
});
