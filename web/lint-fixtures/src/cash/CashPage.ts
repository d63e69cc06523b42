import { formatPesos } from '../core/money/formatPesos';

export const CashPage = formatPesos(2);
