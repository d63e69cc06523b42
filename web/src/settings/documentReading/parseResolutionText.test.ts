// @vitest-environment node
import { parseResolutionText } from './parseResolutionText';
import { resolutionDate } from './resolutionDate';
import type { ResolutionFields } from './resolutionFields';

describe('parseResolutionText', () => {
  it('reads the labelled fields of a resolution, numbers with thousands points and both date orders', () => {
    const text = [
      'Resolución de autorización de numeración de facturación No. 18764012345678',
      'Prefijo: SETP',
      'Rango autorizado desde 1 hasta 5.000',
      'Fecha de inicio: 2024-01-15',
      'Fecha de vencimiento: 15/01/2026',
    ].join('\n');
    expect(parseResolutionText(text, 'documento.pdf')).toEqual({
      authorizationNumber: '18764012345678',
      prefix: 'SETP',
      rangeFrom: 1,
      rangeTo: 5000,
      validFrom: '2024-01-15',
      validUntil: '2026-01-15',
    });
  });

  it.each([
    ['recognised text without accents, no-break spaces and line breaks', 'NUMERO DE LA RESOLUCION:\u00a0 18760000000012\nprefijo autorizado # fe1', {
      authorizationNumber: '18760000000012',
      prefix: 'FE1',
    }],
    ['a number of fewer than 8 digits is no authorization number', 'Resolución No. 1234567 del 2024', { authorizationNumber: '' }],
    ['more than 50 characters between the label and the number', `Número de autorización ${'x'.repeat(51)} 18764012345678`, { authorizationNumber: '' }],
    ['a prefix longer than 4 characters is none', 'Prefijo: SETPX', { prefix: '' }],
    ['the range written "del No. 1 al No. 5,000"', 'Numeración del No. 1 al No. 5,000', { rangeFrom: 1, rangeTo: 5000 }],
    ['an end of zero is absent', 'Rango desde 0 hasta 300', { rangeFrom: undefined, rangeTo: 300 }],
    ['an end beyond the safe whole numbers is absent', 'desde 1 hasta 99999999999999999', { rangeFrom: 1, rangeTo: undefined }],
    ['a day that does not exist gives no date', 'vigencia hasta 31/02/2026', { validUntil: '' }],
    ['a two-digit year gives no date', 'Vigencia desde 01/02/24', { validFrom: '' }],
  ])('%s', (_name, text, expected: Partial<ResolutionFields>) => {
    const fields = parseResolutionText(text);
    const named = Object.keys(expected) as (keyof ResolutionFields)[];
    expect(Object.fromEntries(named.map((key) => [key, fields[key]]))).toEqual(expected);
  });

  it.each([
    ['a text without a labelled number takes the number in the file name', '18764012345678.pdf', '18764012345678'],
    ['a number in the file name that does not begin with 1876 is not taken', '98764012345678.pdf', ''],
    ['a longer run of digits is not taken in part', '187640123456789012345.pdf', ''],
  ])('%s', (_name, fileName, expected) => {
    expect(parseResolutionText('Documento escaneado sin etiquetas', fileName).authorizationNumber).toBe(expected);
  });

  it('prefers the labelled number to the one in the file name', () => {
    expect(parseResolutionText('Número de resolución 18769999999999', '18764012345678.pdf').authorizationNumber).toBe('18769999999999');
  });
});

describe('resolutionDate', () => {
  it.each([
    ['2024-01-15', '2024-01-15'],
    ['15/01/2026', '2026-01-15'],
    ['1.2.2025', '2025-02-01'],
    ['29/02/2024', '2024-02-29'],
    ['29/02/2025', ''],
    ['31/02/2026', ''],
    ['2024/13/01', ''],
    ['00/01/2024', ''],
    ['01/02/24', ''],
    ['15/01', ''],
    ['', ''],
  ])('%s gives "%s"', (text, expected) => {
    expect(resolutionDate(text)).toBe(expected);
  });
});
