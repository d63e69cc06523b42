import { cashRecord } from '../cash/index';
import { CashPage } from '../cash/CashPage';
import { CustomerDialog } from './dialogs/CustomerDialog';

export const SalePage = [cashRecord, CashPage, CustomerDialog];
