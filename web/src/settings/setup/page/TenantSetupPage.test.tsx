import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ProvisionTenant, TenantProvisionResult } from '../draft/provisionTenant';
import { startSetupDraft, type SetupDraft } from '../draft/setupDraft';
import { setupCompletedKey, setupDraftKey, setupSchemaKey, setupStepKey } from '../draft/setupStorage';
import { newSetupUser } from '../draft/setupUser';
import { TenantSetupPage } from './TenantSetupPage';

// The RUT reader is its own piece; here the business step only needs its fields.
vi.mock('../../documentReading/rut/RutUpload', () => ({ RutUpload: () => null }));

// A draft whose every step is filled in, as a person who paused at some step left it (passwords are never stored).
function filledDraft(): SetupDraft {
  return {
    ...startSetupDraft(),
    users: [
      { ...newSetupUser('direction'), displayName: 'Ana Gómez', username: 'ana', email: 'ana@alba.co' },
      { ...newSetupUser('operator'), displayName: 'Luis Mora', username: 'caja.norte', email: 'luis@alba.co' },
    ],
    businessName: 'Alba Moda',
    legalName: 'INVERSIONES ALBA S.A.S.',
    nit: '901234567',
    department: 'Antioquia',
    city: 'Medellín',
    address: 'CL 10 43 21',
    businessEmail: 'hola@alba.co',
  };
}

function storeDraft(draft: SetupDraft, step: number) {
  localStorage.setItem(setupDraftKey, JSON.stringify(draft));
  localStorage.setItem(setupStepKey, String(step));
  localStorage.setItem(setupSchemaKey, '3');
}

const stepTitle = () => screen.getByRole('heading', { level: 2 }).textContent;
const navStep = (label: RegExp) => within(screen.getByRole('navigation', { name: 'Pasos de configuración' })).getByRole('button', { name: label });
const forward = () => screen.getByRole('button', { name: 'Guardar y continuar' }) as HTMLButtonElement;

let scrollTo: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  localStorage.clear();
  scrollTo = vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
});
afterEach(() => scrollTo.mockRestore());

describe('TenantSetupPage navigation', () => {
  it('goes forward only from a complete step, scrolling smoothly to the top', async () => {
    const user = userEvent.setup();
    render(<TenantSetupPage provision={vi.fn()} />);
    expect(stepTitle()).toBe('Crea los accesos de tu tenant');
    expect(screen.getByText('Completa los campos marcados para continuar.')).toBeTruthy();
    expect(forward().disabled).toBe(true);
    expect((screen.getByRole('button', { name: '← Atrás' }) as HTMLButtonElement).disabled).toBe(true);

    await user.type(screen.getByLabelText('Nombre *'), 'Ana Gómez');
    await user.type(screen.getByLabelText('Nombre de usuario *'), 'Caja.Norte');
    await user.type(screen.getByLabelText('Correo *'), 'ana@alba.co');
    await user.type(screen.getByLabelText('Contraseña *'), 'secreta1');
    expect(screen.getByText('Bien. Este paso ya está listo.')).toBeTruthy();

    await user.click(forward());
    expect(stepTitle()).toBe('Cuéntanos de tu negocio');
    expect(scrollTo).toHaveBeenCalledWith({ top: 0, behavior: 'smooth' });
    expect(document.activeElement).toBe(screen.getByLabelText('Nombre de tu negocio *'));
    expect(navStep(/Paso 1/).textContent).toContain('✓');
    expect(screen.getByText('Paso 2 de 9')).toBeTruthy();
    expect(screen.getByText('22% listo')).toBeTruthy();
    expect(localStorage.getItem(setupStepKey)).toBe('1');
  });

  it('lets the side navigation jump from step 1 to step 3 only once steps 1 and 2 are complete', async () => {
    const user = userEvent.setup();
    storeDraft(filledDraft(), 0);
    render(<TenantSetupPage provision={vi.fn()} />);
    // Back from storage the passwords are empty, so step 1 is not complete and bars the way.
    expect((navStep(/Paso 3/) as HTMLButtonElement).disabled).toBe(true);

    await user.type(within(screen.getByRole('article', { name: 'Usuario principal' })).getByLabelText('Contraseña *'), 'secreta1');
    await user.type(within(screen.getByRole('article', { name: 'Usuario 2' })).getByLabelText('Contraseña *'), 'secreta2');
    expect((navStep(/Paso 4/) as HTMLButtonElement).disabled).toBe(false);
    await user.click(navStep(/Paso 3/));
    expect(stepTitle()).toBe('Así trabajas cada día');

    const business = navStep(/Paso 2/);
    await user.click(business);
    await user.clear(screen.getByLabelText('Ciudad *'));
    expect((navStep(/Paso 3/) as HTMLButtonElement).disabled).toBe(true);
    expect((navStep(/Paso 1/) as HTMLButtonElement).disabled).toBe(false);
  });

  it('keeps the payment methods in the order chosen and the base as digits, and edits from the review', async () => {
    const user = userEvent.setup();
    storeDraft(filledDraft(), 3);
    render(<TenantSetupPage provision={vi.fn()} />);
    expect(stepTitle()).toBe('¿Cómo recibes el dinero?');
    const tarjeta = screen.getByRole('button', { name: /Tarjeta/ });
    await user.click(tarjeta);
    expect(tarjeta.getAttribute('aria-pressed')).toBe('false');
    await user.click(tarjeta);
    await user.click(screen.getByRole('switch', { name: /crédito propio/ }));
    await user.selectOptions(screen.getByLabelText('Plazo inicial'), '15');
    await user.click(forward());

    const base = screen.getByLabelText('Base inicial aproximada') as HTMLInputElement;
    await user.clear(base);
    await user.type(base, '1.500.000');
    expect(base.value).toBe('1500000');
    for (let step = 0; step < 3; step += 1) await user.click(forward());

    expect(stepTitle()).toBe('Revisa tu Tendral POS');
    const rows = screen.getAllByRole('listitem').filter((row) => within(row).queryByRole('button', { name: /Editar/ }));
    expect(rows.map((row) => row.textContent)).toEqual([
      '✓Ana Gómez2 usuarios · Dirección activa Diriv Ovuduzo BETAEditar',
      '✓Alba ModaMedellín · Sin teléfonoEditar',
      '✓Sucursal PrincipalBodega PrincipalEditar',
      '✓Efectivo · Transferencia · TarjetaCrédito a 15 días activadoEditar',
      '✓Caja por turnoBase inicial $ 1.500.000Editar',
      '✓Ticket 80 mm¡Gracias por tu compra! Vuelve pronto.Editar',
      '✓Facturación electrónicaActivar más adelanteEditar',
    ]);
    await user.click(within(rows[4]).getByRole('button', { name: /Editar/ }));
    expect(stepTitle()).toBe('Dejemos lista la caja');
  });
});

describe('TenantSetupPage creation', () => {
  const created: TenantProvisionResult = { configurationSaved: true, tenantId: 't-1', tenantName: 'Alba Moda', tenantSlug: 'alba-moda', userCount: 2 };
  const createButton = () => screen.getByRole('button', { name: /Crear mi POS y vender|Preparando tu POS…/ }) as HTMLButtonElement;

  it('sends one request however often it is pressed, then shows the way into the new workspace', async () => {
    storeDraft(filledDraft(), 8);
    let answer!: (result: TenantProvisionResult) => void;
    const provision = vi.fn<ProvisionTenant>(() => new Promise((resolve) => (answer = resolve)));
    render(<TenantSetupPage provision={provision} />);
    expect(screen.queryByText('Guardar y continuar')).toBeNull();

    // Two presses in one go, before the page can draw the running state.
    act(() => {
      createButton().click();
      createButton().click();
    });
    expect(provision).toHaveBeenCalledTimes(1);
    expect(createButton().textContent).toBe('Preparando tu POS…');
    expect(createButton().disabled).toBe(true);
    expect(provision.mock.calls[0][0]).toMatchObject({ businessName: 'Alba Moda', nit: '901234567' });

    await act(async () => answer(created));
    expect(screen.getByText('Tu POS está listo')).toBeTruthy();
    expect(screen.getByText('Alba Moda, llegó el momento de vender.')).toBeTruthy();
    expect(screen.getByText('Creamos 2 usuarios y activamos Dirección con Diriv Ovuduzo BETA.')).toBeTruthy();
    expect(screen.getByRole('link', { name: 'Entrar a mi Tendral POS' }).getAttribute('href')).toBe('/');
    expect([localStorage.getItem(setupCompletedKey), localStorage.getItem(setupDraftKey), localStorage.getItem(setupStepKey)]).toEqual(['true', null, null]);
  });

  it.each([
    { failure: new Error('El usuario ana ya existe. Si ya creaste tu POS, ingresa con el usuario de Dirección.'), shown: 'El usuario ana ya existe. Si ya creaste tu POS, ingresa con el usuario de Dirección.' },
    { failure: 'sin mensaje', shown: 'No pudimos crear el tenant. Intenta nuevamente.' },
  ])('shows the failure $shown, keeps the draft, and a new press clears it and tries again', async ({ failure, shown }) => {
    const user = userEvent.setup();
    storeDraft(filledDraft(), 8);
    const provision = vi.fn<ProvisionTenant>().mockRejectedValueOnce(failure).mockResolvedValueOnce({ ...created, userCount: 1 });
    render(<TenantSetupPage provision={provision} />);

    await user.click(createButton());
    expect(screen.getByRole('alert').textContent).toBe(shown);
    expect(JSON.parse(localStorage.getItem(setupDraftKey) ?? '{}').businessName).toBe('Alba Moda');
    expect(createButton().disabled).toBe(false);

    await user.click(createButton());
    expect(screen.queryByRole('alert')).toBeNull();
    expect(screen.getByText('Creamos 1 usuario y activamos Dirección con Diriv Ovuduzo BETA.')).toBeTruthy();
    expect(provision).toHaveBeenCalledTimes(2);
  });
});
