export { purchaseRecord, supplierRecord } from './purchaseRecords';
