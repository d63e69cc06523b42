import { SalePage } from '../selling/SalePage';
import { CashPage } from '../cash/CashPage';
import { taskLabel } from '../core/workspace/tasks';

export const pageTable = { facturacion: SalePage, 'cuadre-caja': CashPage, label: taskLabel };
