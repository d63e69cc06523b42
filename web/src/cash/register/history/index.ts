// The closure history the register page places in its views "Resumen del día" and "Resumen del mes".
export { CashHistoryView, type CashHistoryViewProps } from './CashHistoryView';
