/** A cell: text, a number, true or false, or empty (absent, null or ""). Dates come as text. */
export type WorkbookCell = string | number | boolean | null | undefined;

/** One sheet of a workbook; its first row is the header row. */
export interface WorkbookSheet {
  name: string;
  /** Column widths in characters, by position; a column without one is sized from its texts. */
  columns?: ReadonlyArray<number | undefined>;
  /** Positions of the columns whose numbers are shares (0.86 for 86 %), shown as percentages. */
  shareColumns?: readonly number[];
  rows: ReadonlyArray<ReadonlyArray<WorkbookCell>>;
}
