// The texts of the legacy-data operations, shown to the operator unchanged.
export const legacyTexts = {
  noDocument: 'Sin identificación',
  unknownCustomer: 'Cliente histórico',
  customersOffline: 'No hay conexión con clientes heredados.',
  customersFailed: 'No pudimos cargar los clientes heredados.',
  receivablesOffline: 'No hay conexión con la cartera histórica.',
  allocationsOffline: 'No hay conexión con los recibos históricos.',
  linkOtherTenant: 'Este cliente no corresponde a este negocio.',
  linkOffline: 'Conéctate para completar este cliente.',
  linkFailed: 'No pudimos completar el cliente. Intenta de nuevo.',
} as const;
