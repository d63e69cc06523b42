import { countText } from '../text/countText';
import type { OutboxOperation } from '../desktop/desktopRecords';
import { formatCop } from '../money/copFormat';
import { countedCashFromCounts } from '../records/cashCounts';
import type { CashCloseRequest, CashOpenRequest } from '../records/cashRecords';
import { saleTotalCop } from '../records/saleTotal';
import type { CreateSaleRequest, InventoryMovementRequest, PortfolioPaymentRequest } from '../records/writeRequests';

// A long observation would crowd the list of conflicts; its start is enough to find the sale.
const noteLimit = 120;

function clipped(text: string): string {
  return text.length > noteLimit ? `${text.slice(0, noteLimit - 1).trimEnd()}…` : text;
}

function products(count: number): string {
  return countText(count, 'producto', 'productos');
}

/** A short summary of a queued operation, read from the body its online call would send. */
export function conflictDetail({ kind, payload }: Pick<OutboxOperation, 'kind' | 'payload'>): string {
  switch (kind) {
    case 'sale.create': {
      const sale = payload as unknown as CreateSaleRequest;
      const notes = sale.notes?.trim();
      return notes ? clipped(notes) : `Total ${formatCop(saleTotalCop(sale))}`;
    }
    case 'portfolio.payment':
      return `Valor ${formatCop((payload as unknown as PortfolioPaymentRequest).amountCop)}`;
    case 'cash.open': {
      const opening = payload as unknown as CashOpenRequest;
      return `${opening.registerName} · efectivo contado ${formatCop(countedCashFromCounts(opening.counts))}`;
    }
    case 'cash.close':
      return `Efectivo contado ${formatCop(countedCashFromCounts((payload as unknown as CashCloseRequest).counts))}`;
    case 'inventory.movement': {
      const movement = payload as unknown as InventoryMovementRequest;
      return `${movement.kind === 'entry' ? 'Entrada' : 'Salida'} de ${products(movement.lines.length)}`;
    }
  }
}
