import { resolutionDate } from './resolutionDate';
import type { ResolutionFields } from './resolutionFields';

// The labels of a numbering resolution, case-insensitive and with or without accents, since
// recognised text often loses them.
const authorizationNumber =
  /(?:n[uú]mero de (?:la )?(?:autorizaci[oó]n|resoluci[oó]n)|resoluci[oó]n(?: de autorizaci[oó]n)?(?: nro| n[uú]mero| no\.)?)\D{0,50}?(\d{8,20})(?!\d)/i;
// Authorization numbers of the authority begin with 1876; operators often name the file after one.
const authorizationNumberInFileName = /(?<!\d)(1876\d{7,16})(?!\d)/;
const prefix = /\bprefijo(?: autorizado)?\s*[:#-]?\s*([a-z0-9]{1,4})\b/i;
const rangeNumber = String.raw`(?:n(?:o|ro)\.?\s*)?(\d[\d.,]*)`;
// "Rango autorizado desde 1 hasta 5.000", "del No. 1 al No. 5000": the first such pair counts.
const range = new RegExp(String.raw`\b(?:desde|del)\s*${rangeNumber}\s*(?:hasta|al)\s*${rangeNumber}`, 'i');
const date = String.raw`\s*[:#-]?\s*(\d{1,4}[./-]\d{1,2}[./-]\d{1,4})`;
const validFrom = new RegExp(String.raw`(?:vigencia|fecha)\s*(?:de )?(?:inicio|desde)${date}`, 'i');
const validUntil = new RegExp(String.raw`(?:vigencia|fecha)\s*(?:de )?(?:fin|hasta|vencimiento)${date}`, 'i');

/** Digits only ("5.000" and "5,000" are 5000); absent unless a safe whole number above 0. */
function rangeEnd(text: string | undefined): number | undefined {
  const value = Number((text ?? '').replace(/\D/g, ''));
  return Number.isSafeInteger(value) && value > 0 ? value : undefined;
}

/** The numbering fields found in a resolution's text; the file name may carry the authorization number. */
export function parseResolutionText(text: string, fileName = ''): ResolutionFields {
  const normalized = text.replace(/\u00a0/g, ' ').replace(/\s+/g, ' ').trim();
  const [, from, to] = range.exec(normalized) ?? [];
  const fields: ResolutionFields = {
    authorizationNumber: authorizationNumber.exec(normalized)?.[1] ?? authorizationNumberInFileName.exec(fileName)?.[1] ?? '',
    prefix: (prefix.exec(normalized)?.[1] ?? '').toUpperCase(),
    validFrom: resolutionDate(validFrom.exec(normalized)?.[1] ?? ''),
    validUntil: resolutionDate(validUntil.exec(normalized)?.[1] ?? ''),
  };
  const rangeFrom = rangeEnd(from);
  const rangeTo = rangeEnd(to);
  if (rangeFrom !== undefined) fields.rangeFrom = rangeFrom;
  if (rangeTo !== undefined) fields.rangeTo = rangeTo;
  return fields;
}
