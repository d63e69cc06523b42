import { countText } from '../../../core/text/countText';
import { formatCop } from '../../../core/money/copFormat';

// The texts of the payment dialog, shown to the operator unchanged.
export const paymentDialogTexts = {
  kicker: 'Cobro de cartera',
  close: 'Cerrar cobro',
  pending: (count: number) => countText(count, 'factura pendiente', 'facturas pendientes'),
  target: '¿A qué factura aplicas el pago?',
  option: (saleNumber: string, balanceCop: number, legacy: boolean) => `${saleNumber} · Saldo ${formatCop(balanceCop)}${legacy ? ' · Heredada' : ''}`,
  allOption: (historical: boolean) => `${historical ? 'Todas las facturas heredadas' : 'Todas las facturas de Tendral'} · Más antiguas primero`,
  selectedBalance: 'Saldo de esta factura:',
  spreadExplained: 'El abono se distribuye entre las facturas indicadas, empezando por la más antigua.',
  payFirst: (selected: boolean) => (selected ? 'Pagar factura seleccionada' : 'Pagar factura más antigua'),
  payAll: (historical: boolean) => (historical ? 'Pagar toda la cartera heredada' : 'Pagar toda la cartera de Tendral'),
  amount: '¿Cuánto recibiste?',
  branch: 'Sucursal y caja',
  method: 'Medio recibido',
  preview: 'Así se aplicará el pago',
  previewSelected: 'El pago se aplicará únicamente a la factura seleccionada.',
  previewSpread: 'Distribución desde la factura más antigua.',
  balance: 'Saldo',
  note: 'Nota opcional',
  notePlaceholder: 'Ej. Transferencia confirmada por administración',
  exceeds: (selected: boolean) => `El abono supera el saldo de ${selected ? 'la factura seleccionada' : 'las facturas elegidas'}.`,
  noMethod: 'Activa un medio de pago distinto de Crédito propio para registrar el cobro.',
  queued: 'Abono guardado en este equipo. El recibo se habilitará al sincronizar y asignar su consecutivo.',
  failed: 'No pudimos registrar el cobro.',
  cancel: 'Cancelar',
  save: (amountCop: number) => `Registrar ${formatCop(amountCop)}`,
  saving: 'Registrando…',
} as const;

export const paymentNoteMaxLength = 300;
