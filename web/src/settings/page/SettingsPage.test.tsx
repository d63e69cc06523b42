import { act, fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import type { ReactNode } from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { loadCommercialBootstrap, loadInventoryBootstrap } from '../../core/api/bootstrapCaches';
import { ApiResponseError } from '../../core/api/apiErrors';
import type { CommercialBootstrap, InventoryBootstrap } from '../../core/records/bootstrapRecords';
import { defaultBrandTheme } from '../../core/theme/tenantBranding';
import { createCatalogOption, saveBillingProfile, setCatalogOptionActive } from '../api/settingsWrites';
import type { SettingsInputs } from './settingsInputs';
import { SettingsPage } from './SettingsPage';

// The frame with its reads and writes faked. The rule cards are stand-ins that show only what the
// page hands them: whether their saves may run.
vi.mock('../../core/api/bootstrapCaches', () => ({ loadCommercialBootstrap: vi.fn(), loadInventoryBootstrap: vi.fn() }));
vi.mock('../api/settingsWrites', () => ({ saveBillingProfile: vi.fn(), createCatalogOption: vi.fn(), setCatalogOptionActive: vi.fn() }));
vi.mock('../rules', () => {
  const saveButton = (label: string) =>
    function Card({ ready }: { ready: boolean }): ReactNode {
      return (
        <button type="button" disabled={!ready}>
          {label}
        </button>
      );
    };
  return {
    CashRegisterRulesCard: () => null,
    CreditSettingsCard: saveButton('Guardar Crédito propio'),
    RepeatedProductsChoice: saveButton('Guardar comportamiento'),
    InvoicePriceRulesCard: saveButton('Agregar regla'),
    activeRulesBadge: (rules: { active: boolean }[]) => `${rules.filter((rule) => rule.active).length} activas`,
    upsertPriceRule: (rules: unknown[]) => rules,
  };
});
vi.mock('../dian/wizard', () => ({
  DianActivationWizard: ({ onNumberingSaved }: { onNumberingSaved?(): void }) => (
    <button type="button" onClick={onNumberingSaved}>
      Numeración DIAN guardada
    </button>
  ),
}));
vi.mock('../operators', () => ({
  OperatorPermissionsCard: ({ branches }: { branches: readonly { name: string }[] }) => <p>Permisos para {branches.map((branch) => branch.name).join(', ')}</p>,
  OperatorAccessManager: ({ mayManage }: { mayManage: boolean }) => (mayManage ? <p>Accesos administrables</p> : null),
}));

const tenantId = 'tenant-demo';

function commercialBootstrap(): CommercialBootstrap {
  return {
    branches: [{ id: 'branch-centro', name: 'Sede Centro', isDefault: true }],
    sellers: [{ id: 'seller-ana', name: 'Ana', isDefault: true }],
    paymentMethods: [
      { id: 'pm-efectivo', name: 'Efectivo', isDefault: true },
      { id: 'pm-transferencia', name: 'Transferencia' },
    ],
    customers: [],
    billingProfile: { businessName: 'Tienda Demo S.A.S.', taxId: '900123456', verificationDigit: '7', defaultPrintFormat: 'letter' },
    repeatedProductLineBehavior: 'separate',
  };
}

const inventoryBootstrap = { products: [], groups: [], locations: [{ id: 'location-bodega', name: 'Bodega principal', isDefault: true }], priceLists: [], costsVisible: true } as InventoryBootstrap;

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (failure: unknown) => void;
  const promise = new Promise<T>((done, fail) => {
    resolve = done;
    reject = fail;
  });
  return { promise, resolve, reject };
}

// Opens every section as the operator would, with a click on its heading.
function openEverySection() {
  for (const summary of document.querySelectorAll('.settings-disclosure summary')) fireEvent.click(summary);
}

function renderPage(changes: Partial<SettingsInputs> = {}, { opened = true } = {}) {
  const inputs: SettingsInputs = {
    tenantId,
    role: 'owner',
    canManage: true,
    isSuperAdmin: false,
    isActive: true,
    isPublicPreview: false,
    branding: defaultBrandTheme,
    onOpenAccount: vi.fn(),
    ...changes,
  };
  const view = render(<SettingsPage {...inputs} />);
  if (opened) openEverySection();
  const rerender = (more: Partial<SettingsInputs>) => {
    view.rerender(<SettingsPage {...inputs} {...more} />);
    // Another tenant starts from a fresh page, every section closed again.
    if (opened && more.tenantId !== undefined) openEverySection();
  };
  return { ...view, inputs, rerender };
}

// Buttons found by their text or label: the page is large, and role queries over it are slow.
function button(name: string, within: ParentNode = document): HTMLButtonElement {
  const found = [...within.querySelectorAll('button')].find((candidate) => (candidate.getAttribute('aria-label') ?? candidate.textContent) === name);
  if (!found) throw new Error(`no button "${name}"`);
  return found;
}
const buttons = (name: string | RegExp) => [...document.querySelectorAll('button')].filter((candidate) => (candidate.getAttribute('aria-label') ?? candidate.textContent ?? '').match(name));
const profileSave = () => document.querySelector<HTMLButtonElement>('.billing-profile-card button[type="submit"]')!;
const wholeRecordSaves = () => [profileSave(), ...['Guardar Crédito propio', 'Guardar comportamiento', 'Agregar regla'].map((name) => button(name))];
const dialog = () => document.querySelector<HTMLElement>('dialog[open]');
const messageLine = () => document.querySelector('.settings-action-message');
const section = (title: string) => document.querySelector<HTMLElement>(`[aria-label="Abrir o cerrar configuración: ${title}"]`)!.parentElement!;

beforeEach(() => {
  vi.mocked(loadCommercialBootstrap).mockReset().mockResolvedValue(commercialBootstrap());
  vi.mocked(loadInventoryBootstrap).mockReset().mockResolvedValue(inventoryBootstrap);
  vi.mocked(saveBillingProfile).mockReset();
  vi.mocked(createCatalogOption).mockReset();
  vi.mocked(setCatalogOptionActive).mockReset();
});

describe('the settings frame', () => {
  it('shows the sections in order with their badges, read from both bootstraps at once', async () => {
    renderPage({}, { opened: false });
    expect(screen.getByRole('status')?.textContent).toContain('Cargando configuración…');
    expect(loadCommercialBootstrap).toHaveBeenCalledWith(tenantId);
    expect(loadInventoryBootstrap).toHaveBeenCalledWith(tenantId);
    await screen.findByText('Permisos para Sede Centro');
    const titles = [...document.querySelectorAll('.settings-disclosure summary strong')].map((title) => title.textContent);
    expect(titles).toEqual(['Permisos', 'Accesos de operadores', 'Activación DIAN', 'Reglas de caja', 'Presentación y datos de factura', 'Ventas a crédito', 'Productos repetidos', 'Reglas de facturación', 'Sucursales', 'Bodegas', 'Vendedores', 'Medios de pago']);
    const badges = [...document.querySelectorAll('.settings-disclosure summary')].map((summary) => summary.children[1]?.textContent);
    expect(badges).toEqual(['Solo Dirección', 'Solo Dirección', 'Producción', 'Por turno', 'Carta', 'Inactivo', 'Líneas separadas', '0 activas', '1', '1', '1', '2']);
    expect(document.querySelectorAll('.settings-disclosure[open]')).toHaveLength(0);
    expect(screen.queryByText('Cargando configuración…')).toBeNull();
  });

  it('draws a closed section when it first opens, with what the page read, and keeps it drawn; the sections that read their own data are there from the start', async () => {
    renderPage({}, { opened: false });
    await screen.findByText('Permisos para Sede Centro');
    expect(section('Accesos de operadores').textContent).toContain('Accesos administrables');
    expect(button('Numeración DIAN guardada')).toBeTruthy();
    expect(screen.queryByDisplayValue('Tienda Demo S.A.S.')).toBeNull();
    expect(section('Medios de pago').querySelector('.settings-disclosure-body')?.childElementCount).toBe(0);

    const profile = section('Presentación y datos de factura');
    fireEvent.click(profile.querySelector('summary')!);
    expect(within(profile).getByDisplayValue('Tienda Demo S.A.S.')).toBeTruthy();
    fireEvent.change(within(profile).getByLabelText('Nombre visible'), { target: { value: 'Donde Ana' } });
    fireEvent.click(profile.querySelector('summary')!);
    fireEvent.click(profile.querySelector('summary')!);
    expect((within(profile).getByLabelText('Nombre visible') as HTMLInputElement).value).toBe('Donde Ana');
    expect(section('Medios de pago').querySelector('.settings-disclosure-body')?.childElementCount).toBe(0);
  });

  it("keeps the team's sections to the owner, and the accesses to an owner who manages the tenant", async () => {
    const page = renderPage({ canManage: false });
    await screen.findByText('Permisos para Sede Centro');
    expect(section('Accesos de operadores').textContent).not.toContain('Accesos administrables');
    page.rerender({ canManage: true });
    expect(section('Accesos de operadores').textContent).toContain('Accesos administrables');

    page.rerender({ role: 'operator', isSuperAdmin: true });
    const titles = [...document.querySelectorAll('.settings-disclosure summary strong')].map((title) => title.textContent);
    expect(titles).not.toContain('Permisos');
    expect(titles).not.toContain('Accesos de operadores');
  });

  it('drops an answer that arrives after the tab was left, and reads again on the next activation', async () => {
    const late = deferred<CommercialBootstrap>();
    vi.mocked(loadCommercialBootstrap).mockReturnValueOnce(late.promise);
    const page = renderPage();
    page.rerender({ isActive: false });
    await act(async () => late.resolve({ ...commercialBootstrap(), billingProfile: { businessName: 'Respuesta vieja' } }));
    expect(screen.queryByDisplayValue('Respuesta vieja')).toBeNull();
    page.rerender({ isActive: true });
    await screen.findByDisplayValue('Tienda Demo S.A.S.');
    expect(loadCommercialBootstrap).toHaveBeenCalledTimes(2);
  });

  it('after the DIAN numbering is saved shows the prefix the server now holds, keeping unsaved edits', async () => {
    const user = userEvent.setup();
    renderPage();
    await screen.findByDisplayValue('Tienda Demo S.A.S.');
    const prefix = screen.getByLabelText<HTMLInputElement>('Prefijo electrónica');
    expect(prefix.value).toBe('FE');
    await user.type(screen.getByLabelText('Nombre visible'), 'Donde Ana');
    const saved = commercialBootstrap();
    vi.mocked(loadCommercialBootstrap).mockResolvedValueOnce({ ...saved, billingProfile: { ...saved.billingProfile, electronicPrefix: 'FEPR', invoiceRangeTo: 5000 } });

    await user.click(button('Numeración DIAN guardada'));
    await vi.waitFor(() => expect(prefix.value).toBe('FEPR'));
    expect((screen.getByLabelText('Rango hasta') as HTMLInputElement).value).toBe('5000');
    expect((screen.getByLabelText('Nombre visible') as HTMLInputElement).value).toBe('Donde Ana');
  });

  it('after a failed first load shows the error and the defaults, and keeps every whole-record save off until a load succeeds', async () => {
    vi.mocked(loadCommercialBootstrap).mockRejectedValueOnce(new ApiResponseError(503, 'Servicio no disponible.'));
    const page = renderPage();
    expect(await screen.findByText('Servicio no disponible.')).toBeTruthy();
    expect(screen.queryByText('Cargando configuración…')).toBeNull();
    expect((screen.getByLabelText('Ciudad') as HTMLInputElement).value).toBe('Bogotá');
    expect((screen.getByLabelText('País') as HTMLInputElement).value).toBe('Colombia');
    expect((screen.getByLabelText('Prefijo remisión') as HTMLInputElement).value).toBe('REM');
    expect((screen.getByLabelText('Prefijo electrónica') as HTMLInputElement).value).toBe('FE');
    expect((screen.getByLabelText('Impresión predeterminada') as HTMLInputElement).value).toBe('ticket');
    for (const button of wholeRecordSaves()) expect((button as HTMLButtonElement).disabled).toBe(true);

    page.rerender({ isActive: false });
    page.rerender({ isActive: true });
    await screen.findByDisplayValue('Tienda Demo S.A.S.');
    for (const button of wholeRecordSaves()) expect((button as HTMLButtonElement).disabled).toBe(false);
    expect(messageLine()).toBeNull();

    // A later failed reload keeps what the good one brought, saves included.
    vi.mocked(loadCommercialBootstrap).mockRejectedValueOnce(new Error(''));
    page.rerender({ isActive: false });
    page.rerender({ isActive: true });
    expect(await screen.findByText('No pudimos cargar la configuración.')).toBeTruthy();
    expect(screen.getByDisplayValue('Tienda Demo S.A.S.')).toBeTruthy();
    for (const button of wholeRecordSaves()) expect((button as HTMLButtonElement).disabled).toBe(false);
  });

  it('starts a new tenant from the defaults, with its saves off until its own load', async () => {
    const page = renderPage();
    await screen.findByDisplayValue('Tienda Demo S.A.S.');
    vi.mocked(loadCommercialBootstrap).mockRejectedValueOnce(new Error('Sin conexión.'));
    page.rerender({ tenantId: 'tenant-otra' });
    await screen.findByText('Sin conexión.');
    expect(screen.queryByDisplayValue('Tienda Demo S.A.S.')).toBeNull();
    for (const button of wholeRecordSaves()) expect((button as HTMLButtonElement).disabled).toBe(true);
  });
});

describe('the billing profile', () => {
  it('lets an owner edit the presentation while the preview follows, with the RUT identity read-only', async () => {
    const user = userEvent.setup();
    renderPage();
    await screen.findByDisplayValue('Tienda Demo S.A.S.');
    const preview = document.querySelector('.invoice-presentation-miniature')!;
    expect(preview.getAttribute('data-format')).toBe('letter');
    expect(within(preview as HTMLElement).getByText('Tienda Demo S.A.S.')).toBeTruthy();
    expect(within(preview as HTMLElement).getByText('NIT 900123456-7')).toBeTruthy();
    await user.type(screen.getByLabelText('Nombre visible'), 'Donde Ana');
    expect(within(preview as HTMLElement).getByText('Donde Ana')).toBeTruthy();
    await user.type(screen.getByLabelText('Teléfono visible'), '300');
    await user.type(screen.getByLabelText('Correo visible'), 'a@b.co');
    expect(within(preview as HTMLElement).getByText('300 · a@b.co')).toBeTruthy();

    expect(screen.getByLabelText('Razón social').hasAttribute('readonly')).toBe(true);
    expect(screen.getByLabelText('NIT').hasAttribute('readonly')).toBe(true);
    expect(screen.getByText('Solicita la corrección al Super Admin y entrégale el RUT actualizado.')).toBeTruthy();
    expect(profileSave()?.textContent).toContain('Guardar presentación');
  });

  it('upper-cases the remittance prefix as it is typed, up to twelve characters', async () => {
    const user = userEvent.setup();
    renderPage();
    await screen.findByDisplayValue('Tienda Demo S.A.S.');
    const prefix = screen.getByLabelText('Prefijo remisión');
    await user.clear(prefix);
    await user.type(prefix, 'rem-norte-2026x');
    expect((prefix as HTMLInputElement).value).toBe('REM-NORTE-20');
  });

  it('lets a super admin correct the identity and saves the whole profile', async () => {
    const user = userEvent.setup();
    vi.mocked(saveBillingProfile).mockImplementation(async (profile) => profile);
    renderPage({ isSuperAdmin: true });
    await screen.findByDisplayValue('Tienda Demo S.A.S.');
    const digit = screen.getByLabelText('Dígito de verificación');
    await user.clear(digit);
    await user.type(digit, 'x');
    expect((digit as HTMLInputElement).value).toBe('');
    await user.type(digit, '8');
    await user.clear(screen.getByLabelText('Departamento'));
    await user.paste('Cundinamarca');
    // The browser's checks hold the save while a required field of the identity is empty.
    await user.click(button('Guardar datos y presentación'));
    expect(saveBillingProfile).not.toHaveBeenCalled();
    await user.click(screen.getByLabelText('Dirección'));
    await user.paste('Calle 10 # 5-20');
    await user.click(button('Guardar datos y presentación'));
    expect(await screen.findByText('Datos de facturación guardados.')).toBeTruthy();
    expect(saveBillingProfile).toHaveBeenCalledWith(expect.objectContaining({ businessName: 'Tienda Demo S.A.S.', verificationDigit: '8', department: 'Cundinamarca', address: 'Calle 10 # 5-20', city: 'Bogotá' }), tenantId);
  });

  it('holds the save while a NIT typed by a super admin fails the check, and says which field to check', async () => {
    const user = userEvent.setup();
    vi.mocked(saveBillingProfile).mockImplementation(async (profile) => profile);
    renderPage({ isSuperAdmin: true });
    await screen.findByDisplayValue('Tienda Demo S.A.S.');
    for (const [label, text] of [['Departamento', 'Cundinamarca'], ['Dirección', 'Calle 10 # 5-20']]) {
      await user.click(screen.getByLabelText(label));
      await user.paste(text);
    }
    const digit = screen.getByLabelText('Dígito de verificación');
    await user.clear(digit);
    await user.type(digit, '7');
    expect(screen.getByText('El dígito de verificación no corresponde a este NIT. Revisa los dos.')).toBeTruthy();
    await user.click(button('Guardar datos y presentación'));
    expect(saveBillingProfile).not.toHaveBeenCalled();

    await user.clear(screen.getByLabelText('NIT'));
    await user.type(screen.getByLabelText('NIT'), '900.123.456');
    expect(screen.getByText('Escribe el NIT o cédula solo con números (de 3 a 10), sin puntos ni dígito de verificación.')).toBeTruthy();
    await user.clear(screen.getByLabelText('NIT'));
    await user.type(screen.getByLabelText('NIT'), '900123426');
    await user.click(button('Guardar datos y presentación'));
    expect(await screen.findByText('Datos de facturación guardados.')).toBeTruthy();
    expect(saveBillingProfile).toHaveBeenCalledWith(expect.objectContaining({ taxId: '900123426', verificationDigit: '7' }), tenantId);
  });

  it('saves a stored NIT that nobody typed, whatever its check digit', async () => {
    const user = userEvent.setup();
    vi.mocked(saveBillingProfile).mockImplementation(async (profile) => profile);
    renderPage({ isSuperAdmin: true });
    await screen.findByDisplayValue('Tienda Demo S.A.S.');
    for (const [label, text] of [['Departamento', 'Cundinamarca'], ['Dirección', 'Calle 10 # 5-20']]) {
      await user.click(screen.getByLabelText(label));
      await user.paste(text);
    }
    await user.click(button('Guardar datos y presentación'));
    expect(await screen.findByText('Datos de facturación guardados.')).toBeTruthy();
  });

  it('keeps the edited values when the server refuses them', async () => {
    const user = userEvent.setup();
    vi.mocked(saveBillingProfile).mockRejectedValue(new ApiResponseError(400, 'El correo visible no es válido.'));
    renderPage();
    await screen.findByDisplayValue('Tienda Demo S.A.S.');
    await user.click(screen.getByLabelText('Mensaje al final'));
    await user.paste('Vuelve pronto');
    await user.click(profileSave());
    expect(await screen.findByText('El correo visible no es válido.')).toBeTruthy();
    expect((screen.getByLabelText('Mensaje al final') as HTMLInputElement).value).toBe('Vuelve pronto');
    expect((profileSave() as HTMLButtonElement).disabled).toBe(false);
  });

  it('has no save for a user who does not manage the tenant', async () => {
    renderPage({ canManage: false, isSuperAdmin: true });
    await screen.findByDisplayValue('Tienda Demo S.A.S.');
    expect(screen.getByLabelText('Razón social').hasAttribute('readonly')).toBe(false);
    expect((profileSave() as HTMLButtonElement).disabled).toBe(true);
    for (const button of buttons(/^Eliminar /)) expect((button as HTMLButtonElement).disabled).toBe(true);
    for (const button of buttons(/^\+$/)) expect((button as HTMLButtonElement).disabled).toBe(true);
  });
});

describe('the catalogue lists', () => {
  it('adds a trimmed name of two letters or more, and keeps a refused one', async () => {
    const user = userEvent.setup();
    vi.mocked(createCatalogOption).mockResolvedValueOnce({ id: 'pm-nequi', name: 'Nequi' }).mockRejectedValueOnce(new ApiResponseError(409, 'Ya existe un medio de pago con ese nombre.'));
    renderPage();
    await screen.findByDisplayValue('Tienda Demo S.A.S.');
    const input = screen.getByLabelText('Nuevo nombre para Medios de pago');
    const add = button('+', input.closest('form')!);
    expect(input.getAttribute('placeholder')).toBe('Agregar medios de pago');
    await user.type(input, '  N ');
    expect((add as HTMLButtonElement).disabled).toBe(true);
    await user.clear(input);
    await user.type(input, '  Nequi  {Enter}');
    expect(createCatalogOption).toHaveBeenCalledWith('payment-methods', 'Nequi', tenantId);
    expect(await screen.findByText('Nequi quedó disponible en Facturación.')).toBeTruthy();
    expect((input as HTMLInputElement).value).toBe('');
    expect(section('Medios de pago').querySelector('summary')?.textContent).toContain('3');

    await user.type(input, 'nequi');
    await user.click(add);
    expect(await screen.findByText('Ya existe un medio de pago con ese nombre.')).toBeTruthy();
    expect((input as HTMLInputElement).value).toBe('nequi');
  });

  it('removes the default option in two confirmations, both warning, and undoes it', async () => {
    const user = userEvent.setup();
    const removedDefault = { ...commercialBootstrap(), paymentMethods: [{ id: 'pm-transferencia', name: 'Transferencia', isDefault: true }] };
    vi.mocked(setCatalogOptionActive).mockResolvedValueOnce({ id: 'pm-efectivo', name: 'Efectivo', isDefault: false }).mockResolvedValueOnce({ id: 'pm-efectivo', name: 'Efectivo', isDefault: false });
    renderPage();
    await screen.findByDisplayValue('Tienda Demo S.A.S.');
    vi.mocked(loadCommercialBootstrap).mockResolvedValueOnce(removedDefault);

    await user.click(button('Eliminar Efectivo'));
    expect(dialog()?.textContent).toContain('Confirmación 1 de 2');
    expect(dialog()?.textContent).toContain('Quitar Efectivo');
    expect(dialog()?.textContent).toContain('Revisa antes de eliminar este elemento de medios de pago. El historial anterior se conservará.');
    expect(dialog()?.textContent).toContain('Esta es la opción principal.');
    await user.click(button('Continuar', dialog()!));
    expect(dialog()?.textContent).toContain('Confirmación 2 de 2');
    expect(document.activeElement).toBe(button('Cancelar', dialog()!));
    expect(dialog()?.textContent).toContain('Efectivo dejará de aparecer en nuevas operaciones.');
    expect(dialog()?.textContent).toContain('Esta es la opción principal.');
    expect(setCatalogOptionActive).not.toHaveBeenCalled();
    await user.click(button('Sí, eliminar Efectivo', dialog()!));

    expect(setCatalogOptionActive).toHaveBeenCalledWith('payment-methods', 'pm-efectivo', false, tenantId);
    expect(await screen.findByText('Efectivo ya no aparecerá en nuevas operaciones.')).toBeTruthy();
    expect(dialog()).toBeNull();
    const methods = section('Medios de pago');
    expect(within(methods).queryByText('Efectivo')).toBeNull();
    // The answer and its "Deshacer" stand beside the list acted on, not atop the page.
    expect(within(methods).getByRole('status').textContent).toContain('Efectivo ya no aparecerá en nuevas operaciones.');
    expect(within(methods).getByRole('button', { name: 'Deshacer' })).toBeTruthy();
    // The re-read shows where the server moved the default.
    expect(within(methods).getByText('Principal')).toBeTruthy();

    vi.mocked(loadCommercialBootstrap).mockResolvedValueOnce({ ...removedDefault, paymentMethods: [...removedDefault.paymentMethods, { id: 'pm-efectivo', name: 'Efectivo' }] });
    await user.click(button('Deshacer'));
    expect(setCatalogOptionActive).toHaveBeenLastCalledWith('payment-methods', 'pm-efectivo', true, tenantId);
    expect(await screen.findByText('Efectivo volvió a estar disponible.')).toBeTruthy();
    expect(within(methods).getByText('Efectivo')).toBeTruthy();
    expect(buttons('Deshacer')).toEqual([]);
  });

  it('keeps the second step open after a refused removal, and cancelling changes nothing', async () => {
    const user = userEvent.setup();
    vi.mocked(setCatalogOptionActive).mockRejectedValueOnce(new ApiResponseError(409, 'Agrega otra opción antes de quitar la única disponible.'));
    renderPage();
    await screen.findByDisplayValue('Tienda Demo S.A.S.');
    await user.click(button('Eliminar Bodega principal'));
    await user.click(button('Continuar'));
    await user.click(button('Sí, eliminar Bodega principal'));
    expect(await screen.findByText('Agrega otra opción antes de quitar la única disponible.')).toBeTruthy();
    expect(dialog()?.textContent).toContain('Confirmación 2 de 2');
    expect(button('Sí, eliminar Bodega principal', dialog()!).disabled).toBe(false);
    expect(buttons('Deshacer')).toEqual([]);
    await user.click(button('Cancelar', dialog()!));
    expect(dialog()).toBeNull();
    expect(within(section('Bodegas')).getByText('Bodega principal')).toBeTruthy();
    expect(setCatalogOptionActive).toHaveBeenCalledTimes(1);
  });
});
