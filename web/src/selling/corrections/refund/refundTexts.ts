export const refundTexts = {
  legend: '¿Cómo se devuelve el dinero recibido?',
  amountLead: 'Dinero a devolver: ',
  amountTail: '. La deuda pendiente no se devuelve como dinero.',
  nothingToGiveBack: 'No hay dinero recibido por devolver. Se anula la deuda y se recuperan los saldos utilizados.',
  method: (n: number) => `Medio de devolución ${n}`,
  chooseMethod: 'Seleccionar',
  creditNoteOption: 'Nota crédito interna · saldo a favor',
  amount: (n: number) => `Valor a devolver ${n}`,
  reference: (n: number) => `Referencia ${n} (opcional)`,
  remove: 'Quitar',
  removeAria: (n: number) => `Quitar devolución ${n}`,
  addRow: 'Agregar otro medio',
};
