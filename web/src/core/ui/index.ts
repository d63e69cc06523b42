// The shared kit every page builds with.
export { DateField } from './DateField';
export { DateInput } from './DateInput';
export type { TableColumn } from './dataTableColumns';
export { Dialog } from './Dialog';
export { Field } from './Field';
export { errorFor, type FieldProblem } from './fieldProblem';
export { FormMessage, type FormNotice } from './FormMessage';
export { MoneyField } from './MoneyField';
export { PageActivityProvider, usePageIsActive } from './pageActivity';
export { Table } from './Table';
export { TextField } from './TextField';
export { useRemoteData } from './useRemoteData';
export { DialogSaveShortcut } from './DialogSaveShortcut';
export { useShortcut } from './useShortcut';
