import type { CashJournalKind } from './journalRecords';
import { countText } from '../../../core/text/countText';

// Every text of the shift journal, in one place.
export const journalTexts = {
  summary: 'Anotaciones del turno',
  savedCount: (count: number) => `${countText(count, 'guardada', 'guardadas')} · Sin cerrar caja`,
  intro:
    'Registra pagos, ingresos extra o recordatorios al momento. Las ventas y los cobros de cartera ya se registran solos: no los repitas aquí.',
  totals: (income: string, expense: string) => `Entradas: ${income} · Salidas: ${expense}. Se incluyen una sola vez en el cierre.`,
  retry: 'Reintentar',
  kindLabel: 'Qué ocurrió',
  kindOptions: [
    ['cash_expense', 'Salida de efectivo'],
    ['other_income', 'Entrada de efectivo'],
    ['note', 'Solo una nota'],
  ] as const satisfies readonly (readonly [CashJournalKind, string])[],
  conceptLabel: 'Concepto',
  conceptPlaceholder: 'Ej. Pago de transporte',
  amountLabel: 'Valor en efectivo',
  save: 'Guardar sin cerrar caja',
  saving: 'Guardando…',
  closedShift: 'Turno cerrado: estas anotaciones se conservan como soporte.',
  saved: 'Guardado. Tu caja sigue abierta: sigue vendiendo con tranquilidad.',
  voided: 'Anotación anulada. El registro se conserva para revisión.',
  // Any kind other than these two reads as an income, as the server may add kinds of its own.
  entryKind: (kind: string) => (kind === 'note' ? 'Nota' : kind === 'cash_expense' ? 'Salida' : 'Entrada'),
  voidedMark: ' · Anulada',
  voidEntry: 'Anular',
  voidQuestion: '¿Anular esta anotación? Se conservará el historial.',
  voidConfirm: 'Sí, anular',
  voidCancel: 'Volver',

  readOffline: 'Conéctate para consultar las anotaciones guardadas.',
  readPageFailed: 'No pudimos cargar las anotaciones. Puedes seguir facturando; reintenta antes de revisar el cierre.',
  readFailed: 'No pudimos consultar las anotaciones.',
  saveOffline: 'Conéctate para guardar. Tu anotación aún no se ha enviado.',
  saveFailed:
    'No se confirmó el guardado. Conservamos el texto: revisa tu conexión y reintenta. Si el turno ya cerró, consulta Dirección.',
  voidOffline: 'Conéctate para anular esta anotación.',
  voidPortfolioProtected:
    'Este ajuste pertenece a la anulación de un abono y conserva su trazabilidad. No se puede anular solo el movimiento de caja.',
  voidAdvanceProtected:
    'Este movimiento pertenece a un anticipo. Dirección debe devolver su saldo desde Anticipos; no se puede anular solo la entrada o salida de caja.',
  voidFailed: 'No pudimos anularla. Comprueba que el turno siga abierto.',
};
