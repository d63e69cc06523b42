import { describe, expect, it } from 'vitest';
import { cartLine, gaseosa, cable, mayorista } from '../logic/saleFixtures.testing';
import type { DeliveryOrder } from '../records/deliveryOrder';
import { orderObservations } from './orderInvoicing';
import { canValidateSale, validationPriceListName } from './saleValidation';
import { initialSaleState, saleReducer, type SaleState } from './saleState';

const ready: SaleState = {
  ...initialSaleState,
  branchId: 'branch-centro',
  locationId: 'bodega-principal',
  sellerId: 'seller-1',
  priceListId: 'list-general',
  customer: { id: 'c', name: 'Consumidor final', documentNumber: '222222222222' } as SaleState['customer'],
  lines: [cartLine(gaseosa, 1)],
};

describe('sending the cart to validation', () => {
  it.each([
    ['everything is chosen', {}, true],
    ['no customer', { customer: null }, false],
    ['no branch', { branchId: '' }, false],
    ['no bodega', { locationId: '' }, false],
    ['no seller', { sellerId: '' }, false],
    ['no price list (a tenant without lists)', { priceListId: '' }, false],
    ['an empty cart', { lines: [] }, false],
  ])('%s', (_case, change, expected) => {
    expect(canValidateSale({ ...ready, ...change })).toBe(expected);
  });

  it('names one list, or "Varias listas" when the lines carry more than one', () => {
    expect(validationPriceListName([cartLine(gaseosa, 1), cartLine(cable, 1)])).toBe('General');
    expect(validationPriceListName([cartLine(gaseosa, 12, { priceListId: mayorista, priceListName: 'Mayorista' }), cartLine(cable, 1)])).toBe('Varias listas');
  });
});

describe('the observations an order starts with', () => {
  const order: DeliveryOrder = { id: 'o', number: 'P-12', customerId: 'c', branchId: 'b', locationId: 'l', lines: [] };
  it.each([
    ['without notes', undefined, 'Pedido P-12'],
    ['with blank notes', '   ', 'Pedido P-12'],
    ['with notes', 'Timbre 2', 'Pedido P-12 · Timbre 2'],
  ])('%s', (_case, notes, expected) => {
    expect(orderObservations({ ...order, notes })).toBe(expected);
  });

  it('are cut to the 500 characters a sale keeps', () => {
    const text = orderObservations({ ...order, notes: 'x'.repeat(600) });
    expect(text).toHaveLength(500);
    expect(text.startsWith('Pedido P-12 · x')).toBe(true);
  });
});

describe('the message line around a saved sale', () => {
  it('empties the cart and keeps the success text through the reloads the save sets off, until a new problem', () => {
    const saved = saleReducer({ ...ready, message: 'La cantidad no se cambió' }, { type: 'saleCompleted', message: '¡Venta REM-1 guardada!' });
    expect(saved).toMatchObject({ lines: [], message: '¡Venta REM-1 guardada!', branchId: 'branch-centro', sellerId: 'seller-1', completedSales: 1 });
    expect(saleReducer(saved, { type: 'problemCleared' }).message).toBe('¡Venta REM-1 guardada!');
    const problem = saleReducer(saved, { type: 'message', message: 'Hubo un cambio en el catálogo.' });
    expect(saleReducer(problem, { type: 'problemCleared' }).message).toBe('');
  });
});
