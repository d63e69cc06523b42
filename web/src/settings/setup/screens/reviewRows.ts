import { copFormatter } from '../../../core/money/copFormat';
import type { SetupDraft, SetupElectronicInvoice } from '../draft/setupDraft';
import { shownCountWord, countText } from '../../../core/text/countText';

export interface ReviewRow {
  /** The step the row's "Editar" goes back to. */
  stepIndex: number;
  title: string;
  detail: string;
}

const invoicingDetails: Record<SetupElectronicInvoice, string> = {
  activate: 'Activar con Tendral',
  'already-active': 'Ya factura electrónicamente',
  later: 'Activar más adelante',
};

// The base is kept as typed digits; BigInt groups it exactly however long it is.
function baseText(balance: string): string {
  return /^\d+$/.test(balance) ? copFormatter.format(BigInt(balance)) : '0';
}

/** One line per form step, each telling back in a few words what the person chose. */
export function reviewRows(draft: SetupDraft): ReviewRow[] {
  const userCount = draft.users.length;
  const seller = draft.sellerName.trim();
  return [
    {
      stepIndex: 0,
      title: draft.users[0]?.displayName.trim() || 'Equipo del tenant',
      detail: `${countText(userCount, 'usuario', 'usuarios')} · Dirección activa Diriv Ovuduzo BETA`,
    },
    { stepIndex: 1, title: draft.businessName.trim(), detail: `${draft.city.trim()} · ${draft.phone.trim() || 'Sin teléfono'}` },
    {
      stepIndex: 2,
      title: `Sucursal ${draft.branchName.trim()}`,
      detail: `Bodega ${draft.warehouseName.trim()}${seller ? ` · ${seller}` : ''}`,
    },
    {
      stepIndex: 3,
      title: draft.paymentMethods.join(' · '),
      detail: draft.creditEnabled ? `Crédito a ${draft.creditTermDays} ${shownCountWord(draft.creditTermDays, 'día', 'días')} activado` : 'Crédito propio desactivado',
    },
    { stepIndex: 4, title: draft.cashRule === 'shift' ? 'Caja por turno' : 'Caja diaria', detail: `Base inicial $ ${baseText(draft.initialCashBalance)}` },
    { stepIndex: 5, title: draft.printFormat === 'ticket' ? 'Ticket 80 mm' : 'Carta', detail: draft.invoiceMessage.trim() },
    { stepIndex: 6, title: 'Facturación electrónica', detail: invoicingDetails[draft.electronicInvoice] },
  ];
}
