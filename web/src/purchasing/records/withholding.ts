// A withholding the shop, as withholding agent, keeps back from the supplier.
export type WithholdingConcept = 'retefuente' | 'reteiva' | 'reteica' | 'other';

export interface PurchaseWithholding {
  /** The amount the rate applies to. */
  baseCop: number;
  concept: WithholdingConcept;
  /** The preset's name, "ReteICA", or the operator's own name for "other". */
  customName: string;
  /** Percent, up to 3 decimals. */
  percentage: number;
}
