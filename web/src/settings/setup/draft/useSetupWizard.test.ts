import { act, renderHook } from '@testing-library/react';
import { setupCompletedKey, setupDraftKey, setupSchemaKey, setupStepKey } from './setupStorage';
import { useSetupWizard } from './useSetupWizard';

const readyUser = { id: 'u1', displayName: 'Ana Ruiz', username: 'ana', email: 'ana@sol.co', password: 'secreto1', role: 'direction' as const };

beforeEach(() => {
  localStorage.clear();
  window.scrollTo = vi.fn();
});

describe('useSetupWizard', () => {
  it('leaves a draft at step 1 on opening, and moves forward only from a complete step', () => {
    const { result } = renderHook(() => useSetupWizard());
    expect(localStorage.getItem(setupStepKey)).toBe('0');
    expect(localStorage.getItem(setupSchemaKey)).toBe('3');
    expect(JSON.parse(localStorage.getItem(setupDraftKey)!).branchName).toBe('Principal');

    act(() => result.current.goForward());
    expect(result.current.stepIndex).toBe(0);

    act(() => result.current.replaceUsers([readyUser]));
    act(() => result.current.goForward());
    expect(result.current.stepIndex).toBe(1);
    expect(localStorage.getItem(setupStepKey)).toBe('1');
    expect(window.scrollTo).toHaveBeenCalledWith({ top: 0, behavior: 'smooth' });
    expect(localStorage.getItem(setupDraftKey)).not.toContain('secreto1');

    act(() => result.current.goBack());
    act(() => result.current.goBack());
    expect(result.current.stepIndex).toBe(0);
  });

  it('keeps the choice order of payment methods', () => {
    const { result } = renderHook(() => useSetupWizard());
    act(() => result.current.togglePaymentMethod('Efectivo'));
    act(() => result.current.togglePaymentMethod('Nequi / Daviplata'));
    act(() => result.current.togglePaymentMethod('Efectivo'));
    expect(result.current.draft.paymentMethods).toEqual(['Tarjeta', 'Transferencia', 'Nequi / Daviplata', 'Efectivo']);
  });

  it('forgets a created tenant as soon as the draft changes', () => {
    const { result } = renderHook(() => useSetupWizard());
    act(() => result.current.markCreated());
    expect(result.current.completed).toBe(true);
    expect(localStorage.getItem(setupCompletedKey)).toBe('true');
    expect(localStorage.getItem(setupDraftKey)).toBeNull();

    act(() => result.current.setField('businessName', 'Tienda Luna'));
    expect(result.current.completed).toBe(false);
    expect(localStorage.getItem(setupCompletedKey)).toBeNull();
    expect(JSON.parse(localStorage.getItem(setupDraftKey)!).businessName).toBe('Tienda Luna');
  });
});
