import { describe, expect, it } from 'vitest';
import type { RutFields } from '../../documentReading/rut/rutFields';
import { rutDraftFields } from './rutDraftFields';

const company: RutFields = {
  nit: '901234567',
  verificationDigit: '8',
  legalName: 'INVERSIONES ALBA S.A.S.',
  tradeName: 'ALBA MODA',
  taxpayerType: 'Persona jurídica',
  identificationType: 'NIT',
  department: 'Antioquia',
  city: 'Medellín',
  address: 'CL 10 43 21',
  businessEmail: 'contabilidad@alba.co',
  phone: '3001234567',
  economicActivityCode: '4771',
  taxResponsibilities: '05 · 48 · 52',
};

describe('rutDraftFields', () => {
  it.each([
    { read: {}, typed: { businessName: 'Alba', phone: '3119998877' }, businessName: 'ALBA MODA', phone: '3001234567' },
    { read: { tradeName: '' }, typed: { businessName: 'Alba', phone: '' }, businessName: 'Alba', phone: '3001234567' },
    { read: { tradeName: '', phone: '' }, typed: { businessName: '', phone: '3119998877' }, businessName: 'INVERSIONES ALBA S.A.S.', phone: '3119998877' },
  ])('names the business $businessName and keeps the phone $phone', ({ read, typed, businessName, phone }) => {
    const fields = rutDraftFields({ ...company, ...read }, typed);
    expect(fields.businessName).toBe(businessName);
    expect(fields.phone).toBe(phone);
  });

  it('takes every identity field as read, emptying what the document left blank', () => {
    const fields = rutDraftFields({ ...company, economicActivityCode: '', businessEmail: '' }, { businessName: 'Alba', phone: '' });
    expect(fields).toEqual({
      address: 'CL 10 43 21',
      businessEmail: '',
      city: 'Medellín',
      department: 'Antioquia',
      economicActivityCode: '',
      identificationType: 'NIT',
      legalName: 'INVERSIONES ALBA S.A.S.',
      nit: '901234567',
      taxResponsibilities: '05 · 48 · 52',
      taxpayerType: 'Persona jurídica',
      verificationDigit: '8',
      businessName: 'ALBA MODA',
      phone: '3001234567',
    });
  });
});
