// The transfers report as a workbook: a summary, one row per transfer and one per line.
import { bogotaCalendarParts } from '../../../core/dates/calendarParts';
import { twoDigitDateText } from '../../../core/dates/spanishDateTexts';
import type { WorkbookSheet } from '../../../core/spreadsheet/workbookSheet';
import type { TransferFilter } from './transferFilters';
import { formatTransferNumber, transferUnits, type InventoryTransfer } from './transferRecords';

/** dd/mm/yyyy of the Bogota calendar; an unreadable timestamp is kept as it came. */
export function transferDay(createdAt: string): string {
  const instant = new Date(createdAt);
  return Number.isNaN(instant.getTime()) ? createdAt : twoDigitDateText(bogotaCalendarParts(instant));
}

/** `transfers` are already filtered by the caller. */
export function buildTransfersWorkbook(transfers: readonly InventoryTransfer[], { search, dateFrom, dateTo }: TransferFilter): WorkbookSheet[] {
  const units = transfers.reduce((sum, transfer) => sum + Math.round(transferUnits(transfer) * 1000), 0) / 1000;
  return [
    {
      name: 'Resumen',
      rows: [
        ['Reporte de traslados', 'Valor'],
        ['Desde', dateFrom || 'Sin límite'],
        ['Hasta', dateTo || 'Sin límite'],
        ['Buscar movimiento', search],
        ['Movimientos', transfers.length],
        ['Unidades', units],
        ['Alcance', 'Consulta filtrada sobre los últimos 500 traslados.'],
      ],
    },
    {
      name: 'Traslados',
      rows: [
        ['Consecutivo', 'Fecha', 'Origen', 'Destino', 'Unidades', 'Nota', 'Responsable'],
        ...transfers.map((transfer) => [
          formatTransferNumber(transfer.number),
          transferDay(transfer.created_at),
          transfer.origin_name,
          transfer.destination_name,
          transferUnits(transfer),
          transfer.note ?? '',
          transfer.created_by ?? '',
        ]),
      ],
    },
    {
      name: 'Productos',
      rows: [
        ['Consecutivo', 'Producto', 'Cantidad', 'Origen antes', 'Origen después', 'Destino antes', 'Destino después'],
        ...transfers.flatMap((transfer) =>
          transfer.lines.map((line) => [
            formatTransferNumber(transfer.number),
            line.productName,
            line.quantity,
            line.originBefore,
            line.originAfter,
            line.destinationBefore,
            line.destinationAfter,
          ]),
        ),
      ],
    },
  ];
}
