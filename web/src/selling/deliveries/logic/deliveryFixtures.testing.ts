// Orders and routes for the tests of the orders page's logic.
import type { DeliveryOrder } from '../records/deliveryOrder';
import type { DeliveryRoute } from '../records/deliveryRoute';

export function order(overrides: Partial<DeliveryOrder> & Pick<DeliveryOrder, 'id'>): DeliveryOrder {
  return {
    number: `PED-${overrides.id}`,
    status: 'draft',
    createdAt: '2026-12-16T14:00:00.000Z',
    customerId: 'customer-1',
    customerName: 'Ana Ríos',
    customerPhone: '3001234567',
    address: 'Calle 10 # 4-20',
    deliveryDate: '2026-12-16',
    notes: '',
    branchId: 'branch-1',
    locationId: 'bodega-principal',
    lines: [],
    packages: [],
    ...overrides,
  };
}

export function route(overrides: Partial<DeliveryRoute> & Pick<DeliveryRoute, 'id' | 'createdAt' | 'stops'>): DeliveryRoute {
  return { number: `RUT-${overrides.id}`, date: '2026-12-16', driver: 'Luis', status: 'completed', ...overrides };
}
