export const cashRecord = 'caja';
