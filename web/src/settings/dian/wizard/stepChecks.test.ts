// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { blankDianConfiguration, defaultDianActivationFields, emptyDianProtectedInputs, type DianActivationFields } from './dianActivationRecords';
import { base64OfDataUrl, certificateFileProblem, protectedStepProblem, softwareStepProblem } from './stepChecks';

const copied: DianActivationFields = {
  ...defaultDianActivationFields,
  portalAccessConfirmed: true,
  softwareModeAssociated: true,
  softwareId: 'sw-1',
  testSetId: 'ts-1',
  testPrefix: 'SETP',
  testAuthorizationNumber: '18760000001',
  testRangeFrom: '1',
  testRangeTo: '5000000',
  testValidFrom: '2026-01-01',
  testValidUntil: '2027-01-01',
};

describe('the checks of the copied portal data', () => {
  it.each<[string, Partial<DianActivationFields>, string | null]>([
    ['ranges 1 to 5000000', {}, null],
    ['both missing items in one message, in order', { softwareModeAssociated: false, softwareId: '  ' }, 'Falta completar: confirmación de software asociado, Software ID.'],
    ['a blank range before its digits are looked at', { testRangeTo: '' }, 'Falta completar: rango hasta.'],
    ['a start above the end', { testRangeFrom: '10', testRangeTo: '9' }, 'El rango inicial no puede superar el rango final.'],
    ['a grouped number', { testRangeTo: '1.000' }, 'Los rangos DIAN deben contener solo números.'],
    ['a padded number', { testRangeFrom: ' 1' }, 'Los rangos DIAN deben contener solo números.'],
    // Both round to the same double: only an exact comparison sees the order.
    ['a range beyond 2^53 in order', { testRangeFrom: '9007199254740992', testRangeTo: '9007199254740993' }, null],
    ['a range beyond 2^53 reversed', { testRangeFrom: '9007199254740993', testRangeTo: '9007199254740992' }, 'El rango inicial no puede superar el rango final.'],
    ['no required invoices', { testRequiredInvoices: 0 }, 'Revisa las tres cantidades requeridas del TestSet.'],
    ['a fractional count', { testRequiredDebitNotes: 1.5 }, 'Revisa las tres cantidades requeridas del TestSet.'],
    ['no credit notes nor debit notes', { testRequiredCreditNotes: 0, testRequiredDebitNotes: 0 }, null],
  ])('%s', (_case, changes, problem) => {
    expect(softwareStepProblem({ ...copied, ...changes })).toBe(problem);
  });
});

describe('the missing items of the protected data', () => {
  const blank = blankDianConfiguration('tenant-demo');
  const storedAll = { ...blank, hasSoftwarePin: true, hasTechnicalKey: true, hasCertificate: true, hasCertificatePassword: true, issuerProfileReady: true };
  const typedAll = { softwarePin: '12345', technicalKey: 'clave', certificatePassword: 'secreta', certificateBase64: 'MII=', certificateFileName: 'firma.p12' };

  it.each<[string, typeof blank, typeof typedAll, string, string | null]>([
    ['nothing stored, nothing typed', blank, emptyDianProtectedInputs, '', 'Falta completar: PIN del software, llave técnica, certificado digital, contraseña del certificado, código DIAN/DANE del municipio.'],
    ['stored values count as present', storedAll, emptyDianProtectedInputs, '', null],
    ['typed values count as present', blank, typedAll, '11001', null],
    ['a four-digit city code', { ...storedAll, issuerProfileReady: false }, emptyDianProtectedInputs, '1100', 'Falta completar: código DIAN/DANE del municipio.'],
    ['only the password missing', { ...storedAll, hasCertificatePassword: false }, { ...typedAll, certificatePassword: '' }, '', 'Falta completar: contraseña del certificado.'],
  ])('%s', (_case, stored, typed, city, problem) => {
    expect(protectedStepProblem({ ...defaultDianActivationFields, issuerCityCode: city }, stored, typed)).toBe(problem);
  });
});

describe('the certificate file', () => {
  const kind = 'Este campo es para el certificado de firma (.p12 o .pfx). Para subir la resolución en PDF, imagen o XML, usa “Cargar resolución DIAN” arriba.';
  it.each<[string, number, string | null]>([
    ['firma.p12', 280_000, null],
    ['firma.p12', 280_001, 'El certificado supera el tamaño permitido de 280 KB.'],
    ['FIRMA.PFX', 1200, null],
    ['resolucion.pdf', 1200, kind],
    ['firma.p12.pdf', 1200, kind],
    ['p12', 1200, kind],
  ])('%s of %i bytes', (name, size, problem) => {
    expect(certificateFileProblem({ name, size })).toBe(problem);
  });

  it('keeps the base64 after the first comma of the data URL', () => {
    expect(base64OfDataUrl('data:application/x-pkcs12;base64,MIIK+w==')).toBe('MIIK+w==');
    expect(base64OfDataUrl('data:;base64,YSxi')).toBe('YSxi');
  });
});
