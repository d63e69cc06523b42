// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { findPaymentMethodByRole, paymentMethodRoleOf } from './paymentMethodRoles';

describe('the payment methods that take a role by name', () => {
  it.each([
    ['Crédito Propio', 'own-credit'],
    ['Nota crédito', 'credit-note'],
    ['ANTICIPO', 'advance'],
    ['  nota CREDITO ', 'credit-note'],
    ['Crédito', undefined],
    ['Anticipo proveedor', undefined],
    ['Efectivo', undefined],
    // A name that happens to be a property of every object is still just a name.
    ['constructor', undefined],
  ])('%s', (name, role) => {
    expect(paymentMethodRoleOf(name)).toBe(role);
  });

  it('finds the first method of the role among the given ones', () => {
    const methods = [
      { id: 'pm-efectivo', name: 'Efectivo', isDefault: true },
      { id: 'pm-credito', name: 'Crédito propio' },
      { id: 'pm-credito-2', name: 'CREDITO PROPIO' },
    ];
    expect(findPaymentMethodByRole(methods, 'own-credit')?.id).toBe('pm-credito');
    expect(findPaymentMethodByRole(methods, 'advance')).toBeUndefined();
  });
});
