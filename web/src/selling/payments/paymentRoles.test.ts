import { describe, expect, it } from 'vitest';
import { defaultCreditSettings } from '../../settings';
import { consumidorFinal, creditOn, demoMethods, lucia } from './paymentFixtures.testing';
import type { PaymentMethod } from '../../core/records/bootstrapRecords';
import { findPaymentRoles, isCreditBlocked, splitEditorMethods } from './paymentRoles';

function method(id: string, name: string, isDefault = false): PaymentMethod {
  return { id, name, isDefault };
}

function roleIds(methods: PaymentMethod[], settings = creditOn) {
  const roles = findPaymentRoles(methods, settings);
  return {
    cash: roles.cashMethod?.id,
    creditNote: roles.creditNoteMethod?.id,
    advance: roles.advanceMethod?.id,
    credit: roles.creditMethodId,
    others: roles.otherMethods.map((candidate) => candidate.id),
  };
}

describe('findPaymentRoles', () => {
  it('gives the demo tenant its four roles', () => {
    expect(roleIds(demoMethods)).toEqual({
      cash: 'pm-efectivo',
      creditNote: 'pm-nota',
      advance: 'pm-anticipo',
      credit: 'pm-credito',
      others: ['pm-transferencia', 'pm-tarjeta', 'pm-credito'],
    });
  });

  it.each([
    ['the default method is cash wherever it stands', [method('a', 'Tarjeta'), method('b', 'Caja', true)], { cash: 'b' }],
    ['without a default the first is cash', [method('a', 'Tarjeta'), method('b', 'Caja')], { cash: 'a' }],
    ['the credit-note name is folded: accents and case', [method('a', 'Efectivo', true), method('b', 'NOTA CRÉDITO')], { creditNote: 'b' }],
    ['the credit-note name is not trimmed', [method('a', 'Efectivo', true), method('b', ' Nota crédito ')], { creditNote: undefined }],
    ['the advance name is trimmed and lower-cased', [method('a', 'Efectivo', true), method('b', '  ANTICIPO ')], { advance: 'b' }],
    ['the advance name keeps its accents', [method('a', 'Efectivo', true), method('b', 'Antícipo')], { advance: undefined }],
    ['a name that only contains a role name takes no role', [method('a', 'Efectivo', true), method('b', 'Anticipo proveedor')], { advance: undefined }],
    ['a cash method named like a role keeps only the cash role', [method('a', 'Nota crédito', true), method('b', 'Anticipo', true)], { cash: 'a', creditNote: undefined, advance: 'b' }],
  ])('%s', (_case, methods, expected) => {
    expect(roleIds(methods)).toMatchObject(expected);
  });

  it('has no credit method while credit is off', () => {
    expect(roleIds(demoMethods, { ...defaultCreditSettings, paymentMethodId: 'pm-credito' }).credit).toBeUndefined();
  });
});

describe('credit and advances need an identified customer', () => {
  it.each([
    ['Consumidor final with credit on', consumidorFinal, creditOn, true],
    ['an identified customer', lucia, creditOn, false],
    ['Consumidor final with credit off', consumidorFinal, { ...creditOn, enabled: false }, false],
    ['Consumidor final when no credit method is set', consumidorFinal, { ...creditOn, paymentMethodId: undefined }, false],
  ])('credit blocked for %s: %s', (_case, customer, settings, blocked) => {
    expect(isCreditBlocked(settings, findPaymentRoles(demoMethods, settings), customer)).toBe(blocked);
  });

  it.each([
    ['a remittance to an identified customer', 'remittance', lucia, true],
    ['an electronic invoice', 'electronic', lucia, false],
    ['a remittance to Consumidor final', 'remittance', consumidorFinal, false],
  ] as const)('the split editor offers the advance method on %s: %s', (_case, invoiceType, customer, offered) => {
    const methods = splitEditorMethods(demoMethods, findPaymentRoles(demoMethods, creditOn), invoiceType, customer);
    expect(methods.some((candidate) => candidate.id === 'pm-anticipo')).toBe(offered);
    expect(methods).toHaveLength(offered ? 6 : 5);
  });
});
