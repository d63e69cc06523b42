import { cashRecord } from './cashRecord';

export const fixtureCash = { record: cashRecord };
