import type { RutFields } from './rutFields';

/** A reading whose NIT does not hold up: its fields still go to the form, for the operator to correct. */
export class RutFieldsToCheck extends Error {
  constructor(
    message: string,
    readonly fields: RutFields,
  ) {
    super(message);
  }
}
