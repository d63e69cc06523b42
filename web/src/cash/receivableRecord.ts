// The portfolio's receivable (declared in core, where offline writes change the cached portfolio).
export type { Receivable, ReceivableStatus } from '../core/records/receivableRecord';
