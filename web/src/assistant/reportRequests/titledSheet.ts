// The layout of the assistant's one-sheet workbooks: a title row, an empty row, the headings, then
// one row per record in the order read.
import type { WorkbookCell, WorkbookSheet } from '../../core/spreadsheet/workbookSheet';

export interface TitledSheetLayout {
  name: string;
  columns: readonly number[];
  title: readonly string[];
  headings: readonly string[];
  shareColumns?: readonly number[];
}

export function titledSheet(layout: TitledSheetLayout, rows: ReadonlyArray<readonly WorkbookCell[]>): WorkbookSheet {
  const { name, columns, shareColumns } = layout;
  return { name, columns, ...(shareColumns && { shareColumns }), rows: [layout.title, [], layout.headings, ...rows] };
}
