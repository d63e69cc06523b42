import type { ResolutionFields } from '../../documentReading/resolutionFields';
import type { DianNumbering, DianNumberingSaveBody, NumberingResolution } from './dianNumberingRecords';

/** The numbering form, every field as typed; id '' stands for a new resolution. */
export interface NumberingForm {
  id: string;
  authorizationNumber: string;
  prefix: string;
  rangeFrom: string;
  rangeTo: string;
  nextNumber: string;
  validFrom: string;
  validUntil: string;
}

// The server keeps the counter in a signed 32-bit column and needs one number beyond the range.
export const highestNumberingValue = 2_147_483_646;

export const blankNumberingForm: NumberingForm = {
  id: '',
  authorizationNumber: '',
  prefix: '',
  rangeFrom: '',
  rangeTo: '',
  nextNumber: '',
  validFrom: '',
  validUntil: '',
};

const numberText = (value: number | undefined) => (value === undefined ? '' : String(value));

export function formFromResolution(resolution: NumberingResolution): NumberingForm {
  return {
    id: resolution.id,
    authorizationNumber: resolution.authorizationNumber,
    prefix: resolution.prefix,
    rangeFrom: numberText(resolution.rangeFrom),
    rangeTo: numberText(resolution.rangeTo),
    nextNumber: numberText(resolution.nextNumber),
    validFrom: resolution.validFrom,
    validUntil: resolution.validUntil,
  };
}

/** A new resolution filled from a stored document; the first number is the owner's to decide. */
export function formFromDocument(fields: ResolutionFields): NumberingForm {
  return {
    ...blankNumberingForm,
    authorizationNumber: fields.authorizationNumber,
    prefix: fields.prefix,
    rangeFrom: numberText(fields.rangeFrom),
    rangeTo: numberText(fields.rangeTo),
    validFrom: fields.validFrom,
    validUntil: fields.validUntil,
  };
}

/** The bounds of the first number: inside the authorized range as far as it is typed. */
export function nextNumberBounds(form: NumberingForm): { min: number; max: number } {
  return { min: Number(form.rangeFrom) || 1, max: Number(form.rangeTo) || highestNumberingValue };
}

export function nextInvoiceText(form: NumberingForm): string {
  return `Próxima factura: ${form.prefix || 'prefijo'} ${form.nextNumber || 'consecutivo por definir'}`;
}

export function selectedResolution(numbering: DianNumbering): NumberingResolution | undefined {
  return numbering.resolutions.find((resolution) => resolution.isSelected);
}

/**
 * The save request: based on the counter and prefix as read, with the technical key only when
 * one was typed (an empty field keeps the stored key).
 */
export function numberingSaveBody(form: NumberingForm, numbering: DianNumbering, technicalKey: string, exclusiveUseConfirmed: boolean): DianNumberingSaveBody {
  return {
    ...(form.id ? { id: form.id } : {}),
    authorizationNumber: form.authorizationNumber.trim(),
    prefix: form.prefix.trim().toUpperCase(),
    rangeFrom: Number(form.rangeFrom),
    rangeTo: Number(form.rangeTo),
    nextNumber: Number(form.nextNumber),
    validFrom: form.validFrom,
    validUntil: form.validUntil,
    expectedCounter: numbering.currentCounter,
    expectedPrefix: numbering.currentPrefix,
    exclusiveUseConfirmed,
    ...(technicalKey ? { technicalKey } : {}),
  };
}

export function savedNumberingNotice(body: DianNumberingSaveBody): string {
  return `Numeración guardada. La próxima factura usará ${body.prefix} ${body.nextNumber}. La emisión requiere habilitación y verificación final.`;
}
