// The types of engineLocaleCases.mjs, which the window suite imports as plain JavaScript.

export declare const localeSale: { barcode: string; productName: string; quantity: string; discountPercent: string };

export declare function bogotaDay(instant?: Date): string;

export declare function mediumDateText(isoDate: string): string;

export interface SaleLetterTexts {
  saleNumber: string | null;
  saleMoment: string | null;
  saleQuantity: string | null;
  saleUnitPrice: string | null;
  saleDiscount: string | null;
  saleTax: string | null;
  saleTotal: string | null;
}

export interface InventoryTexts {
  exitDate: string | null;
  exitUnits: string | null;
  exitLine: string | null;
  entryValue: string | null;
  cableStock: string | null;
  cableTax: string | null;
}

export type PageTexts = SaleLetterTexts & InventoryTexts;

export declare function readSaleLetterTexts(): SaleLetterTexts | null;

export declare function readInventoryTexts(): InventoryTexts | null;

export interface LocaleContext {
  today: string;
  soldAt: string;
}

export declare const engineLocaleCases: ReadonlyArray<{ name: string; field: keyof PageTexts; expected(context: LocaleContext): string }>;

export declare function localeMismatches(read: PageTexts, context: LocaleContext): string[];
