import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { describe, it } from 'node:test';
import { bogotaDate, bogotaDateDaysBefore } from '../src/shared/bogotaCalendar.mjs';
import { createTenantBusiness } from '../src/shared/business.mjs';
import { openCash } from '../src/api/cash/cashRegisterWrites.mjs';
import { countReturnInOpenShift } from '../src/api/cash/cashShifts.mjs';
import { cashStatusOf } from '../src/api/cash/cashStatuses.mjs';
import { demoTenant, fixture, standInResetForEachTest } from '../test-support/standIn.mjs';

// Shifts of a branch's register as the cash page opens and closes them online
// and the desktop outbox pushes them: the figures each shift gathers from
// sales and collections, the closing's arithmetic, and the refusals that must
// change nothing.

const standIn = standInResetForEachTest('caja', 'direccion');
const [caja, owner] = standIn.users;

const status = async (branchId = 'branch-centro', user = caja) => (await user.api('GET', `/v1/cash-register/status?branchId=${branchId}`, demoTenant.id)).body;
const open = (extra = {}, user = caja) =>
  user.api('POST', '/v1/cash-register/open', demoTenant.id, { branchId: 'branch-centro', counts: { '100000': 2 }, registerName: 'Sede Centro', responsibleName: ' Ana Gómez ', ...extra });
const close = (sessionId, extra = {}, user = caja) =>
  user.api('POST', '/v1/cash-register/close', demoTenant.id, {
    sessionId,
    counts: { '100000': 2 },
    otherIncome: [],
    cashExpenses: [],
    safeguardedCashCop: 0,
    baseForNextDayCop: 200000,
    bankDepositEnabled: false,
    justification: '',
    ...extra,
  });
const sell = (extra = {}) =>
  caja.api('POST', '/v1/sales', demoTenant.id, {
    requestId: randomUUID(),
    branchId: 'branch-centro',
    customerId: 'customer-final',
    documentType: 'remittance',
    invoiceDiscountPercent: 0,
    lines: [{ discountPercent: 0, productId: 'product-cafe', quantity: 1, unitPriceCop: 21000 }],
    locationId: 'location-bodega',
    paymentMethodId: 'pm-efectivo',
    priceListId: 'list-general',
    receivedCop: 21000,
    sellerId: 'seller-ana',
    ...extra,
  });
const collect = (amountCop, paymentMethodId) =>
  caja.api('POST', '/v1/portfolio/payments', demoTenant.id, { requestId: randomUUID(), customerId: 'customer-lucia', branchId: 'branch-centro', amountCop, paymentMethodId, note: '' });
const journal = (sessionId, kind, concept, amount) =>
  caja.rest('POST', 'rpc/save_cash_turn_note', {
    p_tenant_id: demoTenant.id,
    p_session_id: sessionId,
    p_id: randomUUID(),
    p_kind: kind,
    p_concept: concept,
    p_amount_cop: amount,
  });
const held = async () => (await fetch(`${standIn.origin}/__standin/tenants?id=${demoTenant.id}`)).json();
const centroShifts = async () => (await held()).cashShifts.filter((shift) => shift.branchId === 'branch-centro');
const errorOf = (answer) => [answer.status, answer.body?.error?.message];

describe('a shift opened and closed online', () => {
  it('opens against the expected base, gathers its sales and collections, and closes with the expected cash of every source', async () => {
    const opened = await open();
    assert.equal(opened.status, 200);
    const session = opened.body.session;
    assert.deepEqual(
      [opened.body.state, session.responsibleName, session.shiftNumber, session.businessDate, session.openingCountedCop, session.openingDifferenceCop],
      ['open', 'Ana Gómez', 1, bogotaDate(new Date()), 200000, 0],
    );
    assert.equal((await centroShifts())[0].openingCounts['coin-1000'], 0, 'the counts keep all twelve keys');

    await sell();
    await sell({ documentType: 'electronic', paymentMethodId: 'pm-transferencia', receivedCop: undefined });
    // A remittance paid half in cash and half with the customer's advance.
    await sell({ customerId: 'customer-lucia', payments: [{ paymentMethodId: 'pm-efectivo', amountCop: 10000 }, { paymentMethodId: 'pm-anticipo', amountCop: 11000 }] });
    await collect(10000, 'pm-efectivo');
    await collect(4000, 'pm-transferencia');
    await journal(session.id, 'other_income', 'Devolución de proveedor', 2000);
    await journal(session.id, 'note', 'Llegó el domiciliario', 0);

    const during = await status();
    assert.deepEqual(during.sales, {
      documentCount: 3,
      cashSalesCop: 31000,
      electronicDocumentCount: 1,
      electronicSalesCop: 21000,
      remittanceDocumentCount: 2,
      remittanceSalesCop: 42000,
      nonCashSalesCop: 21000,
      creditSalesCop: 0,
      totalSalesCop: 63000,
    });
    assert.deepEqual(during.collections, { count: 2, cashCop: 10000, nonCashCop: 4000, totalCop: 14000 });
    assert.deepEqual(
      during.documents.map((document) => [document.number, document.documentType, document.customerName, document.paymentMethodName, document.totalCop]),
      [
        ['REM-1', 'remittance', 'Consumidor final', 'Efectivo', 21000],
        ['FE-1', 'electronic', 'Consumidor final', 'Transferencia', 21000],
        ['REM-2', 'remittance', 'Lucía Restrepo', 'Pago combinado', 21000],
      ],
    );

    // Expected: 200,000 + 31,000 + 10,000 + (1,000 + 2,000) − 5,000 − 1,000 = 238,000; counted 237,000.
    const counts = { '100000': 2, '20000': 1, '10000': 1, '5000': 1, '2000': 1 };
    const closed = await close(session.id, {
      counts,
      otherIncome: [{ concept: 'Venta de cartón', amountCop: 1000 }],
      cashExpenses: [{ concept: 'Pago de transporte', amountCop: 5000 }],
      safeguardedCashCop: 1000,
      baseForNextDayCop: 40000,
      bankDepositEnabled: true,
      justification: 'Faltó una moneda',
    });
    assert.equal(closed.status, 200);
    const { session: result } = closed.body;
    assert.deepEqual(
      [closed.body.state, result.status, result.countedCashCop, result.expectedCashCop, result.closingDifferenceCop, result.baseForNextDayCop, result.bankDepositEnabled, result.bankDepositCop, result.safeguardedCashCop],
      ['closed', 'closed', 237000, 238000, -1000, 40000, true, 197000, 1000],
    );
    assert.deepEqual([closed.body.expectedOpeningCop, closed.body.canStartNextShift, closed.body.sales.documentCount], [40000, true, 3]);
    assert.deepEqual(await status(), closed.body, 'the status reads the closed shift as the closing answered it');

    const next = await open({ counts: { '20000': 2 } });
    assert.deepEqual(
      [next.body.session.shiftNumber, next.body.session.openingExpectedCop, next.body.session.openingDifferenceCop, next.body.sales.documentCount, next.body.collections.totalCop],
      [2, 40000, 0, 0, 0],
    );
    assert.equal((await centroShifts()).length, 2, 'every closed shift is kept');
  });

  it('counts a deposit only when the base leaves money to withdraw', async () => {
    const { session } = (await open()).body;
    const closed = (await close(session.id, { bankDepositEnabled: true, baseForNextDayCop: 200000 })).body.session;
    assert.deepEqual([closed.bankDepositEnabled, closed.bankDepositCop, closed.closingDifferenceCop], [false, 0, 0]);
  });

  it('leaves sales and collections made without an open shift for the next opening, which adopts them once', async () => {
    await sell();
    await collect(5000, 'pm-efectivo');
    assert.equal((await status()).sales.documentCount, 0);
    const { session } = (await open()).body;
    const adopted = await status();
    assert.deepEqual([adopted.sales.cashSalesCop, adopted.collections.cashCop, adopted.documents.length], [21000, 5000, 1]);
    await close(session.id, { counts: { '100000': 2, '20000': 1, '5000': 1, '1000': 1 }, baseForNextDayCop: 200000 });
    const next = (await open({ counts: { '100000': 2 } })).body;
    assert.deepEqual([next.sales.documentCount, next.collections.count], [0, 0]);
  });

  it('answers a repeated closing again and refuses another closing of the same shift', async () => {
    const { session } = (await open()).body;
    const first = await close(session.id);
    assert.deepEqual(await close(session.id), first);
    assert.deepEqual(errorOf(await close(session.id, { baseForNextDayCop: 0 })), [409, 'Este turno ya fue cerrado.']);
    assert.equal((await status()).session.baseForNextDayCop, 200000);
  });
});

describe('refused openings and closings', () => {
  it('refuse bad requests with their reason and change nothing', async () => {
    const openings = [
      [{ counts: { '100000': 2.5 } }, 422, 'La cantidad de 100000 debe ser un número entero entre 0 y 10000.'],
      [{ counts: { '100000': 10001 } }, 422, 'La cantidad de 100000 debe ser un número entero entre 0 y 10000.'],
      [{ counts: { '100000': -1 } }, 422, 'La cantidad de 100000 debe ser un número entero entre 0 y 10000.'],
      [{ counts: { '3000': 1 } }, 422, 'La denominación 3000 no existe en el conteo de la caja.'],
      [{ counts: null }, 422, 'El conteo de la caja no es válido.'],
      [{ responsibleName: ' A ' }, 422, 'El responsable de turno debe tener entre 2 y 120 caracteres.'],
      [{ responsibleName: 'A'.repeat(121) }, 422, 'El responsable de turno debe tener entre 2 y 120 caracteres.'],
      [{ branchId: 'branch-luna' }, 404, 'Sede no encontrada.'],
    ];
    for (const [extra, code, message] of openings) assert.deepEqual(errorOf(await open(extra)), [code, message], JSON.stringify(extra));
    assert.equal((await status()).state, 'unopened');

    const { session } = (await open()).body;
    assert.deepEqual(errorOf(await open()), [409, 'La caja de esta sede ya está abierta.']);
    const closings = [
      [{ sessionId: 'session-nada' }, 409, 'No encontramos esta caja abierta.'],
      [{ baseForNextDayCop: 200001 }, 422, 'La base del siguiente turno no puede superar el efectivo contado.'],
      [{ baseForNextDayCop: 1000.5 }, 422, 'La base del siguiente turno debe ser en pesos enteros, cero o más.'],
      [{ safeguardedCashCop: -1 }, 422, 'El efectivo en resguardo debe ser en pesos enteros, cero o más.'],
      [{ otherIncome: [{ concept: 'x', amountCop: 1000 }] }, 422, 'Cada línea de otros ingresos necesita un concepto de al menos 2 caracteres.'],
      [{ cashExpenses: [{ concept: 'Taxi', amountCop: 0.4 }] }, 422, 'Cada línea de gastos o retiros debe tener un valor en pesos enteros mayor que cero.'],
    ];
    for (const [extra, code, message] of closings) {
      const { sessionId = session.id, ...rest } = extra;
      assert.deepEqual(errorOf(await close(sessionId, rest)), [code, message], JSON.stringify(extra));
    }
    assert.equal((await status()).state, 'open');
    assert.equal((await close(session.id)).status, 200);
  });

  it('apply the tenant rules on differences and on who may open and close', async () => {
    const seed = structuredClone(fixture);
    seed.tenants[0].cashRegisterSettings = { allowCashDifference: false, allowCashierOpenClose: false };
    await fetch(`${standIn.origin}/__standin/reset`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(seed) });
    const { signIn } = await import('../test-support/standIn.mjs');
    const [cashier, direction] = [await signIn(standIn.origin, 'caja'), await signIn(standIn.origin, 'direccion')];
    assert.deepEqual(errorOf(await open({}, cashier)), [409, 'En este negocio solo Dirección puede abrir y cerrar la caja.']);
    assert.deepEqual(errorOf(await open({ counts: { '100000': 1 } }, direction)), [409, 'La regla del negocio no permite abrir la caja con diferencia. Vuelve a contar la base.']);
    const { session } = (await open({}, direction)).body;
    assert.equal(session.openingCountedCop, 200000);
    assert.deepEqual(errorOf(await close(session.id, {}, cashier)), [409, 'En este negocio solo Dirección puede abrir y cerrar la caja.']);
    assert.deepEqual(
      errorOf(await close(session.id, { counts: { '100000': 1 }, baseForNextDayCop: 100000 }, direction)),
      [409, 'La regla del negocio no permite cerrar la caja con diferencia. Vuelve a contar el efectivo.'],
    );
    assert.equal((await close(session.id, {}, direction)).status, 200);
  });
});

describe('the initial balance of a new branch', () => {
  const authorise = (amountCop, user = owner) => user.api('PUT', '/v1/cash-register/initial-balance', demoTenant.id, { amountCop, branchId: 'branch-sur' });

  it('is authorised once by an owner in whole pesos before the first opening', async () => {
    const sur = { branchId: 'branch-sur', registerName: 'Sede Sur', counts: { '50000': 2 } };
    assert.deepEqual(errorOf(await open(sur)), [409, 'La sede necesita un saldo inicial autorizado antes de abrir la caja.']);
    // An operator is refused as business, not as access: a 403 would reset the session.
    assert.deepEqual(errorOf(await authorise(100000, caja)), [409, 'Solo Dirección puede autorizar el saldo inicial.']);
    for (const amount of [1000.5, -1, '100000']) assert.deepEqual(errorOf(await authorise(amount)), [422, 'El saldo inicial debe ser en pesos enteros, cero o más.']);
    const authorised = await authorise(100000);
    assert.deepEqual(
      [authorised.body.initialBalanceConfigured, authorised.body.initialBalanceRequired, authorised.body.initialBalanceCop, authorised.body.expectedOpeningCop],
      [true, false, 100000, 100000],
    );
    const opened = (await open(sur)).body.session;
    assert.deepEqual([opened.branchName, opened.openingDifferenceCop], ['Sede Sur', 0]);
    assert.deepEqual(errorOf(await authorise(50000)), [409, 'El saldo inicial ya no se puede cambiar: la sede ya abrió caja.']);
  });
});

describe('cash writes pushed from a device outbox', () => {
  const operation = (kind, payload, occurredAt = new Date().toISOString()) => ({ id: randomUUID(), kind, aggregateKey: `${kind}:key`, payload, payloadHash: randomUUID(), occurredAt });
  const push = (operations) => caja.api('POST', '/v1/offline/push', demoTenant.id, { deviceId: 'device-1', operations });

  it('apply in the order sent: the opening takes the operation id and time, and its closing counts the sale between them', async () => {
    // Opened offline late in the evening before, in Bogota.
    const occurredAt = `${bogotaDateDaysBefore(new Date(), 1)}T02:00:00.000Z`;
    const opening = operation('cash.open', { branchId: 'branch-centro', counts: { '100000': 2 }, registerName: 'Sede Centro', responsibleName: 'Ana Gómez' }, occurredAt);
    const sale = operation('sale.create', {
      requestId: randomUUID(),
      branchId: 'branch-centro',
      customerId: 'customer-final',
      documentType: 'remittance',
      invoiceDiscountPercent: 0,
      lines: [{ discountPercent: 0, productId: 'product-cafe', quantity: 1, unitPriceCop: 21000 }],
      locationId: 'location-bodega',
      paymentMethodId: 'pm-efectivo',
      priceListId: 'list-general',
      receivedCop: 21000,
      sellerId: 'seller-ana',
    });
    const closing = operation('cash.close', {
      sessionId: opening.id,
      counts: { '100000': 2, '20000': 1, '1000': 1 },
      otherIncome: [],
      cashExpenses: [],
      safeguardedCashCop: 0,
      baseForNextDayCop: 200000,
      bankDepositEnabled: false,
      justification: '',
    });
    const answer = await push([opening, sale, closing]);
    assert.deepEqual(answer.body.results.map((result) => result.status), ['applied', 'applied', 'applied']);
    const [shift] = await centroShifts();
    assert.deepEqual(
      [shift.id, shift.businessDate, shift.openedAt, shift.status, shift.sales.cashSalesCop, shift.expectedCashCop, shift.closingDifferenceCop],
      [opening.id, bogotaDateDaysBefore(new Date(), 2), occurredAt, 'closed', 21000, 221000, 0],
    );
    const again = await push([opening, sale, closing]);
    assert.deepEqual(again.body.results.map((result) => result.status), ['duplicate', 'duplicate', 'duplicate']);
    assert.deepEqual([(await centroShifts()).length, (await held()).sales.length], [1, 1]);
  });
});

describe('returns counted by the returns of sales', () => {
  it('lower the net sale of the open shift and wait, like sales, while the branch has none', () => {
    const tenant = createTenantBusiness(demoTenant);
    countReturnInOpenShift(tenant, 'branch-chapinero', 12000);
    countReturnInOpenShift(tenant, 'branch-centro', 5000);
    const chapinero = cashStatusOf(tenant, 'branch-chapinero', null);
    assert.deepEqual([chapinero.returns, chapinero.sales.returnsCop], [{ count: 1, totalCop: 12000 }, 12000]);
    assert.deepEqual(cashStatusOf(tenant, 'branch-centro', null).returns, { count: 0, totalCop: 0 });
    const cashier = { id: 'user-caja', memberships: [{ tenantId: demoTenant.id, role: 'operator', status: 'active' }] };
    const opened = openCash(tenant, { branchId: 'branch-centro', counts: { '100000': 2 }, responsibleName: 'Ana Gómez' }, cashier);
    assert.deepEqual(opened.returns, { count: 1, totalCop: 5000 });
  });
});
