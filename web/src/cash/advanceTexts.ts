// The texts of the advance operations, shown to the operator unchanged.
export const advanceTexts = {
  balanceOffline: 'Conéctate para consultar los anticipos.',
  balanceFailed: 'No pudimos cargar el saldo de anticipos. Reintenta con conexión.',
} as const;
