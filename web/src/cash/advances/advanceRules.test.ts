import { defaultCreditSettings } from '../../core/records/settingsRecords';
import { advanceErrorMessage } from './advanceErrorMessage';
import { parseAdvanceAmount } from './advanceForm';
import { isIdentifiedCustomer } from './isIdentifiedCustomer';
import { offeredAdvanceMethods } from './offeredAdvanceOptions';

describe('advanceErrorMessage', () => {
  it.each([
    ['ADVANCE_OPEN_CASH_REQUIRED', 'Abre la caja de esta sucursal antes de recibir o devolver efectivo.'],
    ['ADVANCE_BALANCE_EXCEEDED: 70000 > 50000', 'El valor supera el saldo disponible del cliente.'],
    ['ADVANCE_IDENTIFIED_CUSTOMER_REQUIRED', 'Selecciona un cliente identificado; Consumidor final no puede tener anticipos.'],
    ['ADVANCE_REFUND_OWNER_REQUIRED', 'Solo Dirección puede autorizar la devolución de un anticipo.'],
    ['ADVANCE_REAL_PAYMENT_METHOD_REQUIRED', 'Selecciona el medio real con el que se recibió o devolvió el dinero.'],
    ['ADVANCE_REFERENCE_REQUIRED', 'Escribe la referencia del pago o devolución por este medio.'],
    ['ADVANCE_REQUEST_ALREADY_USED', 'Esta solicitud ya fue utilizada con otros datos. Revisa el historial.'],
    // Two codes in one message: the one searched first wins, wherever it stands.
    ['ADVANCE_REQUEST_ALREADY_USED after ADVANCE_BALANCE_EXCEEDED', 'El valor supera el saldo disponible del cliente.'],
    ['Failed to fetch', 'No pudimos guardar el anticipo. Comprueba los datos y reintenta.'],
    ['', 'No pudimos guardar el anticipo. Comprueba los datos y reintenta.'],
  ])('%s', (message, shown) => {
    expect(advanceErrorMessage(message)).toBe(shown);
  });
});

describe('isIdentifiedCustomer', () => {
  it.each([
    ['Lucía Restrepo', '43123456', true],
    ['Consumidor final', '', false],
    ['  CONSUMIDOR FINAL ', '123', false],
    ['Cónsumidor Fínal', '', false],
    ['Mostrador', '222222222222', false],
    ['Mostrador', '222.222.222.222', false],
    ['Mostrador', '2222222222', true],
    ['Consumidor finalista', '900123456', true],
  ])('%s with the document "%s" → %s', (name, documentNumber, identified) => {
    expect(isIdentifiedCustomer({ name, documentNumber })).toBe(identified);
  });
});

describe('offeredAdvanceMethods', () => {
  const paymentMethods = [
    { id: 'pm-efectivo', name: 'Efectivo', isDefault: true },
    { id: 'pm-transferencia', name: 'Transferencia' },
    { id: 'pm-fiado', name: 'Fiado' },
    { id: 'pm-anticipo', name: ' ANTICIPO ' },
    { id: 'pm-nota', name: 'Nota Crédito' },
  ];

  it('never offers the credit medium, an advance or a credit note, however they are written', () => {
    const offered = offeredAdvanceMethods({ paymentMethods, creditSettings: { ...defaultCreditSettings, enabled: true, paymentMethodId: 'pm-fiado' } });
    expect(offered.map((method) => method.id)).toEqual(['pm-efectivo', 'pm-transferencia']);
  });

  it('offers every other method when the tenant never set its credit', () => {
    expect(offeredAdvanceMethods({ paymentMethods }).map((method) => method.id)).toEqual(['pm-efectivo', 'pm-transferencia', 'pm-fiado']);
  });
});

describe('parseAdvanceAmount', () => {
  it.each([
    ['50000', 50_000],
    [' 1 ', 1],
    ['9007199254740991', Number.MAX_SAFE_INTEGER],
    ['9007199254740992', null],
    ['0', null],
    ['-5000', null],
    ['1.5', null],
    ['1e5', null],
    ['50.000', null],
    ['', null],
  ])('"%s" → %s', (typed, amount) => {
    expect(parseAdvanceAmount(typed)).toBe(amount);
  });
});
