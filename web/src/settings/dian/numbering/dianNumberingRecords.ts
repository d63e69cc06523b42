/** One numbering authorization of the tax authority configured for the business. */
export interface NumberingResolution {
  id: string;
  authorizationNumber: string;
  prefix: string;
  rangeFrom: number;
  rangeTo: number;
  /** The next number the server will issue under it. */
  nextNumber: number;
  /** YYYY-MM-DD. */
  validFrom: string;
  validUntil: string;
  /** The one used for issuing; one at a time for the whole business. */
  isSelected: boolean;
  /** Its production technical key is stored (the key never comes back). */
  hasTechnicalKey: boolean;
}

/** The production numbering the server issues electronic invoices with. */
export interface DianNumbering {
  emissionEnabled: boolean;
  habilitationAccepted: boolean;
  currentCounter: number;
  currentPrefix: string;
  resolutions: NumberingResolution[];
}

export interface DianNumberingSaveBody {
  id?: string;
  authorizationNumber: string;
  prefix: string;
  rangeFrom: number;
  rangeTo: number;
  nextNumber: number;
  validFrom: string;
  validUntil: string;
  /** The counter and prefix the form was based on, so the server can refuse a change made meanwhile. */
  expectedCounter: number;
  expectedPrefix: string;
  exclusiveUseConfirmed: boolean;
  technicalKey?: string;
}
