export { cashRecord } from './cashRecord';
