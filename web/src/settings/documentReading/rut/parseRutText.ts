import type { RutFields } from './rutFields';

// The form's box labels, matched as the box number, an optional point, optional spaces and the
// label; recognised text often loses the accents, so each accented vowel also matches without.
const accentFree: Record<string, string> = { á: '[aá]', é: '[eé]', í: '[ií]', ó: '[oó]', ú: '[uú]' };

function box(number: number, label: string): RegExp {
  const pattern = label.replace(/[áéíóú]/g, (vowel) => accentFree[vowel]);
  // The lookbehind keeps box 5 from matching inside box 15, say.
  return new RegExp(String.raw`(?<!\d)${number}\.?\s*${pattern}`, 'iu');
}

const boxes = {
  nit: box(5, String.raw`Número de Identificación Tributaria\s*\(NIT\)`),
  verificationDigit: box(6, 'DV'),
  taxOffice: box(12, 'Dirección seccional'),
  taxpayerType: box(24, 'Tipo de contribuyente'),
  documentType: box(25, 'Tipo de documento'),
  identification: box(26, 'Número de Identificación'),
  firstSurname: box(31, 'Primer apellido'),
  secondSurname: box(32, 'Segundo apellido'),
  firstName: box(33, 'Primer nombre'),
  otherNames: box(34, 'Otros nombres'),
  companyName: box(35, 'Razón social'),
  tradeName: box(36, 'Nombre comercial'),
  acronym: box(37, 'Sigla'),
  department: box(39, 'Departamento'),
  city: box(40, String.raw`Ciudad\s*/?\s*Municipio`),
  address: box(41, 'Dirección principal'),
  email: box(42, 'Correo electrónico'),
  postalCode: box(43, 'Código postal'),
  phone: box(44, 'Teléfono 1'),
  secondPhone: box(45, 'Teléfono 2'),
  activity: box(46, 'Código'),
  activityStart: box(47, 'Fecha inicio actividad'),
  responsibilities: box(53, 'Código'),
  afterResponsibilities: box(54, 'Código'),
};

// When a box's closing label was not read, this much text after its own label is taken instead.
const windowWithoutEnd = 180;
const longestResponsibilities = 300;
const emailAddress = /[a-z0-9._%+-]+@[a-z0-9.-]+\.[a-z]{2,}/i;
// "05 - Impto. renta y compl. régimen ordinario": a code, a dash and a text without digits, up
// to the next code with its dash or the end of the section.
const responsibility = /(?:^|\s)(\d{2})\s*[-–]\s*(\D{3,80}?)(?=\s*\d{2}\s*[-–]|\s*$)/g;
const twoDigitWord = /\b\d{2}\b/g;

/** The text after the first match of `start`, up to the first match of `end` (or 180 characters); '' without `start`. */
export function textBetween(text: string, start: RegExp, end: RegExp): string {
  const found = start.exec(text);
  if (!found) return '';
  const rest = text.slice(found.index + found[0].length);
  const ending = end.exec(rest);
  return ending ? rest.slice(0, ending.index) : rest.slice(0, windowWithoutEnd);
}

/**
 * A box's value without the spaced single digits the form prints in its cells ("9 0 1 2 3 4"
 * leaves "4", "CL 5 4 3 21" leaves "CL 3 21"), single-spaced and without blanks, colons or
 * hyphens at either end.
 */
export function cleanRutValue(value: string): string {
  return value
    .replace(/\b\d\s+(?=\d(?:\s|$))/g, '')
    .replace(/\s+/g, ' ')
    .replace(/^[\s:-]+|[\s:-]+$/g, '');
}

/** "<code> - <text>" for each responsibility written out, else the distinct codes, joined with " · ". */
export function parseTaxResponsibilities(section: string): string {
  const written = [...section.matchAll(responsibility)].map(([, code, text]) => `${code} - ${cleanRutValue(text)}`);
  const listed = written.length > 0 ? written : [...new Set(section.match(twoDigitWord) ?? [])];
  return listed.join(' · ').slice(0, longestResponsibilities);
}

const digits = (text: string) => text.replace(/\D/g, '');

/**
 * A department or city name without the DANE code the form prints in boxes beside it
 * ("Antioquia 0 5", "Medellín 0 0 1"); no Colombian place name holds a number.
 */
function cleanPlaceName(value: string): string {
  return cleanRutValue(value.replace(/(?<!\S)\d+(?!\S)/g, ' '));
}

/** The fields of a RUT found in its text, read from the PDF or recognised in a photo. */
export function parseRutText(text: string): RutFields {
  const normalized = text.replace(/[|_]+/g, ' ').replace(/\s+/g, ' ').trim();
  const between = (start: RegExp, end: RegExp) => textBetween(normalized, start, end);
  const cleaned = (start: RegExp, end: RegExp) => cleanRutValue(between(start, end));
  const companyName = cleaned(boxes.companyName, boxes.tradeName);
  // A person's RUT leaves the company name empty; the name then reads first names, then surnames.
  const personName = [
    cleaned(boxes.firstName, boxes.otherNames),
    cleaned(boxes.otherNames, boxes.companyName),
    cleaned(boxes.firstSurname, boxes.secondSurname),
    cleaned(boxes.secondSurname, boxes.firstName),
  ]
    .filter((part) => part !== '')
    .join(' ');
  return {
    nit: digits(between(boxes.nit, boxes.verificationDigit)),
    verificationDigit: digits(between(boxes.verificationDigit, boxes.taxOffice)).slice(-1),
    legalName: companyName || personName,
    tradeName: cleaned(boxes.tradeName, boxes.acronym),
    taxpayerType: cleaned(boxes.taxpayerType, boxes.documentType),
    identificationType: cleaned(boxes.documentType, boxes.identification),
    department: cleanPlaceName(between(boxes.department, boxes.city)),
    city: cleanPlaceName(between(boxes.city, boxes.address)),
    address: cleaned(boxes.address, boxes.email),
    businessEmail: emailAddress.exec(between(boxes.email, boxes.postalCode))?.[0] ?? '',
    phone: digits(between(boxes.phone, boxes.secondPhone)).slice(0, 20),
    economicActivityCode: digits(between(boxes.activity, boxes.activityStart)).slice(0, 4),
    taxResponsibilities: parseTaxResponsibilities(between(boxes.responsibilities, boxes.afterResponsibilities)),
  };
}
