import { supplierRecord } from '../purchasing';

export const PurchasePage = supplierRecord;
