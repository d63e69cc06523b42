/** What a numbering resolution of the tax authority proposes for the numbering form. */
export interface ResolutionFields {
  authorizationNumber: string;
  /** Upper case. */
  prefix: string;
  /** Absent when the document names no usable number. */
  rangeFrom?: number;
  rangeTo?: number;
  /** YYYY-MM-DD, or '' when not found. */
  validFrom: string;
  validUntil: string;
}

/** A reading that found nothing at all, which the caller reports as a failure. */
export function isEmptyResolutionReading(fields: ResolutionFields): boolean {
  return (
    fields.authorizationNumber === '' &&
    fields.prefix === '' &&
    fields.rangeFrom === undefined &&
    fields.rangeTo === undefined &&
    fields.validFrom === '' &&
    fields.validUntil === ''
  );
}
