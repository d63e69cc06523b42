// The shared kit every page builds with.
export { DataTable, type DataTableProps } from './DataTable';
export type { DataTableColumn, DataTableSort, SortDirection } from './dataTableColumns';
export { Dialog, type DialogProps } from './Dialog';
export { Field, type FieldControlProps, type FieldProps } from './Field';
export { errorFor, type FieldProblem } from './fieldProblem';
export { FormMessage, type FormNotice } from './FormMessage';
export { MoneyField, type MoneyFieldProps } from './MoneyField';
export { NoticeProvider } from './NoticeProvider';
export { OutsideLink, type OutsideLinkProps } from './OutsideLink';
export type { Notices } from './noticesContext';
export { PageActivityProvider, usePageIsActive } from './pageActivity';
export { SearchSelect, type SearchSelectProps } from './SearchSelect';
export { TextField, type TextFieldProps } from './TextField';
export { useNotices } from './useNotices';
export { useRemoteData, type RemoteData, type RemoteDataOptions } from './useRemoteData';
export { DialogSaveShortcut } from './DialogSaveShortcut';
export { useShortcut, type ShortcutOptions } from './useShortcut';
