import { purchaseRecord } from '../purchasing/index';

export const purchaseTask = purchaseRecord;
