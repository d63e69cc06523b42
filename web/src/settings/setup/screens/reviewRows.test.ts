import { describe, expect, it } from 'vitest';
import { startSetupDraft, type SetupDraft } from '../draft/setupDraft';
import { newSetupUser } from '../draft/setupUser';
import { reviewRows } from './reviewRows';

function draftWith(changes: Partial<SetupDraft>): SetupDraft {
  return { ...startSetupDraft(), ...changes };
}

const rowText = (draft: SetupDraft) => reviewRows(draft).map((row) => [row.stepIndex, row.title, row.detail]);

describe('reviewRows', () => {
  it('tells back a started draft, one row per form step', () => {
    const users = [{ ...newSetupUser('direction'), displayName: ' Ana Gómez ' }];
    expect(rowText(draftWith({ users, businessName: 'Alba Moda', city: 'Medellín' }))).toEqual([
      [0, 'Ana Gómez', '1 usuario · Dirección activa Diriv Ovuduzo BETA'],
      [1, 'Alba Moda', 'Medellín · Sin teléfono'],
      [2, 'Sucursal Principal', 'Bodega Principal'],
      [3, 'Efectivo · Tarjeta · Transferencia', 'Crédito propio desactivado'],
      [4, 'Caja por turno', 'Base inicial $ 0'],
      [5, 'Ticket 80 mm', '¡Gracias por tu compra! Vuelve pronto.'],
      [6, 'Facturación electrónica', 'Activar más adelante'],
    ]);
  });

  it('words the other choices, and groups a base too long for a number exactly', () => {
    const draft = draftWith({
      users: [newSetupUser('direction'), newSetupUser()],
      phone: '3001234567',
      city: 'Cali',
      sellerName: 'Luisa',
      paymentMethods: ['Nequi / Daviplata', 'Efectivo'],
      creditEnabled: true,
      creditTermDays: '45',
      cashRule: 'daily',
      initialCashBalance: '12345678901234567890',
      printFormat: 'letter',
      electronicInvoice: 'already-active',
    });
    expect(rowText(draft)).toEqual([
      [0, 'Equipo del tenant', '2 usuarios · Dirección activa Diriv Ovuduzo BETA'],
      [1, '', 'Cali · 3001234567'],
      [2, 'Sucursal Principal', 'Bodega Principal · Luisa'],
      [3, 'Nequi / Daviplata · Efectivo', 'Crédito a 45 días activado'],
      [4, 'Caja diaria', 'Base inicial $ 12.345.678.901.234.567.890'],
      [5, 'Carta', '¡Gracias por tu compra! Vuelve pronto.'],
      [6, 'Facturación electrónica', 'Ya factura electrónicamente'],
    ]);
    expect(reviewRows(draftWith({ initialCashBalance: '', electronicInvoice: 'activate' })).slice(4).map((row) => row.detail)).toEqual([
      'Base inicial $ 0',
      '¡Gracias por tu compra! Vuelve pronto.',
      'Activar con Tendral',
    ]);
  });
});
