import { formatPesos } from '../../core/money/formatPesos';

export const CustomerDialog = formatPesos(1);
