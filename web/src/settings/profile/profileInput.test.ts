import { describe, expect, it } from 'vitest';
import { billingProfileDefaults } from '../../core/records/billingProfile';
import { documentPreviewOf, remittancePrefixFrom, verificationDigitFrom } from './profileInput';

describe('typed profile values', () => {
  it.each([
    ['rem-', 'REM-'],
    ['ñandú', 'ÑANDÚ'],
    ['abcdefghijklmnop', 'ABCDEFGHIJKL'],
  ])('the remittance prefix %s is kept as %s', (typed, kept) => {
    expect(remittancePrefixFrom(typed)).toBe(kept);
  });

  it.each([
    ['7', '7'],
    ['a', ''],
    ['x9', '9'],
    ['78', '7'],
  ])('the check digit %s is kept as "%s"', (typed, kept) => {
    expect(verificationDigitFrom(typed)).toBe(kept);
  });
});

describe('the document preview', () => {
  it('falls back to the legal name and to the closing sentence', () => {
    const preview = documentPreviewOf({ ...billingProfileDefaults, businessName: 'Tienda Demo S.A.S.', taxId: '900123456', verificationDigit: '7', tradeName: ' ' });
    expect(preview).toMatchObject({ name: 'Tienda Demo S.A.S.', taxId: 'NIT 900123456-7', contact: '', footer: 'Gracias por confiar en nosotros.' });
  });

  it('joins phone and e-mail, and shows what was set', () => {
    const preview = documentPreviewOf({ ...billingProfileDefaults, tradeName: 'Donde Ana', phone: '3001234567', email: 'ana@tienda.co', documentFooter: 'Vuelve pronto' });
    expect(preview).toMatchObject({ name: 'Donde Ana', taxId: 'NIT pendiente', contact: '3001234567 · ana@tienda.co', footer: 'Vuelve pronto' });
  });
});
