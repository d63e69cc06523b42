// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { order } from './deliveryFixtures.testing';
import {
  batchOrderLabel,
  batchView,
  chooseBatchOrder,
  continueWithNextOrder,
  leaveOrderPending,
  recordBatchError,
  recordBatchInvoice,
  setBatchBusy,
  startBatch,
  type BatchState,
} from './batchInvoicing';

const batch = ['1', '2', '3'].map((id) => order({ id, number: `PED-000${id}`, status: 'prepared' }));
const sale = (number: string) => ({ number, customerName: 'Ana Ríos' });

function seen(state: BatchState) {
  const view = batchView(batch, state);
  return {
    current: view.current?.number,
    next: view.next?.number,
    progress: view.progressText,
    labels: batch.map((listed) => batchOrderLabel(listed.id, state)),
  };
}

describe('a batch of three', () => {
  const started = startBatch(batch);
  const firstInvoiced = recordBatchInvoice(started, sale('REM-000101'));
  const onSecond = continueWithNextOrder(batch, firstInvoiced);
  const secondPending = leaveOrderPending(batch, onSecond);
  const thirdInvoiced = recordBatchInvoice(secondPending, sale('REM-000102'));
  const backOnSecond = continueWithNextOrder(batch, thirdInvoiced);
  const allInvoiced = recordBatchInvoice(backOnSecond, sale('REM-000103'));

  it.each<[string, BatchState, ReturnType<typeof seen>]>([
    [
      'starts on the first',
      started,
      {
        current: 'PED-0001',
        next: 'PED-0002',
        progress: '0 de 3 facturados · 0 requieren atención',
        labels: ['Por facturar', 'Por facturar', 'Por facturar'],
      },
    ],
    [
      'offers the second once the first is invoiced',
      firstInvoiced,
      {
        current: 'PED-0001',
        next: 'PED-0002',
        progress: '1 de 3 facturados · 0 requieren atención',
        labels: ['Facturado REM-000101', 'Por facturar', 'Por facturar'],
      },
    ],
    [
      'moves to the third when the second is left pending',
      secondPending,
      {
        current: 'PED-0003',
        next: 'PED-0002',
        progress: '1 de 3 facturados · 1 requiere atención',
        labels: ['Facturado REM-000101', 'Requiere atención', 'Por facturar'],
      },
    ],
    [
      'offers the second again after the third is invoiced',
      thirdInvoiced,
      {
        current: 'PED-0003',
        next: 'PED-0002',
        progress: '2 de 3 facturados · 1 requiere atención',
        labels: ['Facturado REM-000101', 'Requiere atención', 'Facturado REM-000102'],
      },
    ],
    [
      'has no next order once the last one not invoiced is invoiced',
      allInvoiced,
      {
        current: 'PED-0002',
        next: undefined,
        progress: '3 de 3 facturados · 0 requieren atención',
        labels: ['Facturado REM-000101', 'Facturado REM-000103', 'Facturado REM-000102'],
      },
    ],
  ])('%s', (_case, state, expected) => {
    expect(seen(state)).toEqual(expected);
  });

  it('gives a pending order the default message, or keeps the one it has', () => {
    expect(secondPending.attention['2']).toBe('Pendiente de revisar cliente y pago.');
    const refused = recordBatchError(onSecond, 'Conéctate para facturar este pedido. Así evitamos emitir dos facturas por un reintento.');
    expect(leaveOrderPending(batch, refused).attention['2']).toBe(
      'Conéctate para facturar este pedido. Así evitamos emitir dos facturas por un reintento.',
    );
  });

  it('stays on a lone pending order when nothing else is left', () => {
    const lastLeft = leaveOrderPending(batch, { ...thirdInvoiced, currentOrderId: '2' });
    expect(seen(lastLeft).current).toBe('PED-0002');
  });
});

describe('changing the current order', () => {
  const started = startBatch(batch);

  it.each<[string, BatchState, string, string]>([
    ['another order', started, '3', '3'],
    ['an invoiced order is refused', recordBatchInvoice(started, sale('REM-1')), '1', '1'],
    ['nothing changes while the sale saves', setBatchBusy(started, true), '2', '1'],
  ])('%s', (_case, state, chosen, current) => {
    expect(chooseBatchOrder(state, chosen).currentOrderId).toBe(current);
  });

  it('keeps the current order while the sale saves', () => {
    expect(leaveOrderPending(batch, setBatchBusy(started, true)).currentOrderId).toBe('1');
  });
});
