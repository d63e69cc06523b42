/** What the register page shows: the register itself, or its closures by day or by month. */
export type CashRegisterView = 'today' | 'daily' | 'month';
