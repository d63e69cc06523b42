// @vitest-environment node
import { cleanRutValue, parseRutText, parseTaxResponsibilities, textBetween } from './parseRutText';

// The boxes of a form as its PDF text reads: each label followed by its value, the form's
// spaced cell digits included.
const companyRut = [
  '2. Concepto 02 Actualización 4. Número de formulario 1 4 0 2 3 3 4 5 6 7',
  '5. Número de Identificación Tributaria (NIT) 9 0 1 2 3 4 5 6 7 6. DV 8 12. Dirección seccional Impuestos de Medellín',
  '24. Tipo de contribuyente Persona jurídica 25. Tipo de documento | 26. Número de Identificación ____',
  '31. Primer apellido 32. Segundo apellido 33. Primer nombre 34. Otros nombres',
  '35. Razón social TIENDA LA ESQUINA S.A.S. 36. Nombre comercial La Esquina 37. Sigla',
  '38. País COLOMBIA 1 6 9 39. Departamento Antioquia 40. Ciudad/Municipio Medellín',
  '41. Dirección principal CL 5 4 3 21 42. Correo electrónico Contabilidad@LaEsquina.com.co 43. Código postal 050021',
  '44. Teléfono 1 3 0 0 1 2 3 4 5 6 7 45. Teléfono 2 46. Código 4 7 1 1 47. Fecha inicio actividad 2 0 1 9 0 3 0 1',
  '53. Código 05- Impto. renta y compl. régimen ordinario 07 – Retención en la fuente a título de renta 48 - Impuesto sobre las ventas - IVA 54. Código',
].join('\n');

describe('parseRutText', () => {
  it('reads a company: the boxes, the spaced cell digits dropped and the written responsibilities', () => {
    expect(parseRutText(companyRut)).toEqual({
      nit: '901234567',
      verificationDigit: '8',
      legalName: 'TIENDA LA ESQUINA S.A.S.',
      tradeName: 'La Esquina',
      taxpayerType: 'Persona jurídica',
      identificationType: '',
      department: 'Antioquia',
      city: 'Medellín',
      address: 'CL 3 21',
      businessEmail: 'Contabilidad@LaEsquina.com.co',
      phone: '3001234567',
      economicActivityCode: '4711',
      taxResponsibilities:
        '05 - Impto. renta y compl. régimen ordinario · 07 - Retención en la fuente a título de renta · 48 - Impuesto sobre las ventas - IVA',
    });
  });

  it('names a person without a company name by first name, other names and surnames, from text without accents', () => {
    const personRut =
      'RUT 5.NUMERO DE IDENTIFICACION TRIBUTARIA(NIT) 1 0 2 0 3 0 4 0 5 6 DV 3 12 DIRECCION SECCIONAL ' +
      '31. PRIMER APELLIDO Gómez 32. SEGUNDO APELLIDO Restrepo 33. PRIMER NOMBRE Ana 34. OTROS NOMBRES María 35. RAZON SOCIAL 36. NOMBRE COMERCIAL ' +
      '40. Ciudad Municipio Envigado 41. DIRECCION PRINCIPAL';
    expect(parseRutText(personRut)).toMatchObject({ nit: '102030405', verificationDigit: '3', legalName: 'Ana María Gómez Restrepo', city: 'Envigado' });
  });

  it.each([
    ['the codes alone, each once in order of first appearance', '53. Código 05 07 48 52 05 54. Código', '05 · 07 · 48 · 52'],
    ['no section at all', '42. Correo electrónico a@b.co', ''],
  ])('tax responsibilities: %s', (_name, text, expected) => {
    expect(parseRutText(text).taxResponsibilities).toBe(expected);
  });

  it.each([
    ['within 180 characters after the box', `${'x'.repeat(150)} ventas@tienda.co`, 'ventas@tienda.co'],
    ['beyond 180 characters after the box', `${'x'.repeat(190)} ventas@tienda.co`, ''],
  ])('without a postal code box, an e-mail address %s', (_name, rest, expected) => {
    expect(parseRutText(`42. Correo electrónico ${rest} 44. Teléfono 1`).businessEmail).toBe(expected);
  });

  it.each([
    ['spaced beside the names', '39. Departamento Antioquia 0 5 40. Ciudad/Municipio Medellín 0 0 1 41. Dirección principal'],
    ['joined beside the names', '39. Departamento Antioquia 05 40. Ciudad/Municipio Medellín 001 41. Dirección principal'],
    ['before the names', '39. Departamento 0 5 Antioquia 40. Ciudad/Municipio 0 0 1 Medellín 41. Dirección principal'],
  ])('reads department and city without their DANE code boxes %s', (_name, text) => {
    expect(parseRutText(text)).toMatchObject({ department: 'Antioquia', city: 'Medellín' });
  });

  it('gives empty fields for a text that is no RUT', () => {
    expect(new Set(Object.values(parseRutText('Factura de venta 123')))).toEqual(new Set(['']));
  });
});

describe('cleanRutValue', () => {
  it.each([
    ['9 0 1 2 3 4', '4'],
    ['CL 5 4 3 21', 'CL 3 21'],
    ['  : Persona   natural - ', 'Persona natural'],
    ['KR 43A 12 SUR', 'KR 43A 12 SUR'],
  ])('"%s" gives "%s"', (value, expected) => {
    expect(cleanRutValue(value)).toBe(expected);
  });
});

describe('textBetween', () => {
  it.each([
    ['up to the end label', 'a 1. Uno valor 2. Dos', 'valor'],
    ['no start label gives nothing', 'a 2. Dos', ''],
  ])('%s', (_name, text, expected) => {
    expect(textBetween(text, /1\. Uno/, /2\. Dos/).trim()).toBe(expected);
  });
});

describe('parseTaxResponsibilities', () => {
  it('cuts the joined list to 300 characters', () => {
    const section = Array.from({ length: 9 }, (_, index) => `${10 + index} - ${'Responsabilidad tributaria larga'.padEnd(60, 'x')}`).join(' ');
    expect(parseTaxResponsibilities(section)).toHaveLength(300);
  });
});
