import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { setupCompletedKey, setupDraftKey, setupStepKey } from '../draft/setupStorage';
import { TenantSetupResumeBanner } from './TenantSetupResumeBanner';

// Another window's change arrives as a storage event; this window's storage already holds it.
function changeInAnotherWindow(key: string, value: string | null) {
  if (value === null) localStorage.removeItem(key);
  else localStorage.setItem(key, value);
  act(() => {
    window.dispatchEvent(new StorageEvent('storage', { key, newValue: value }));
  });
}

beforeEach(() => localStorage.clear());

describe('TenantSetupResumeBanner', () => {
  it('invites back to the stored step and follows other windows until the tenant is created', () => {
    localStorage.setItem(setupDraftKey, '{}');
    localStorage.setItem(setupStepKey, '2');
    render(<TenantSetupResumeBanner />);

    expect(screen.getByRole('status').textContent).toContain('Setup pendiente · Paso 3 de 9');
    screen.getByText('Termina de configurar tu POS cuando quieras.');
    expect(screen.getByRole('link', { name: 'Continuar →' }).getAttribute('href')).toBe('/setup');

    changeInAnotherWindow(setupStepKey, '6');
    expect(screen.getByRole('status').textContent).toContain('Paso 7 de 9');

    changeInAnotherWindow(setupCompletedKey, 'true');
    expect(screen.queryByRole('status')).toBeNull();
  });

  it('appears when another window starts a draft', () => {
    render(<TenantSetupResumeBanner />);
    expect(screen.queryByRole('status')).toBeNull();
    changeInAnotherWindow(setupDraftKey, '{}');
    expect(screen.getByRole('status').textContent).toContain('Paso 1 de 9');
  });

  it('closes until the next load and stores nothing', async () => {
    localStorage.setItem(setupDraftKey, '{}');
    const { unmount } = render(<TenantSetupResumeBanner />);
    await userEvent.click(screen.getByRole('button', { name: 'Cerrar aviso de configuración' }));
    expect(screen.queryByRole('status')).toBeNull();
    changeInAnotherWindow(setupStepKey, '4');
    expect(screen.queryByRole('status')).toBeNull();
    expect(Object.keys(localStorage)).toEqual(expect.arrayContaining([setupDraftKey, setupStepKey]));
    expect(localStorage.length).toBe(2);

    unmount();
    render(<TenantSetupResumeBanner />);
    expect(screen.getByRole('status').textContent).toContain('Paso 5 de 9');
  });
});
