import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { beforeEach, describe, it } from 'node:test';
import { bogotaDate, bogotaDateDaysBefore } from '../src/shared/bogotaCalendar.mjs';
import { openCentro } from '../test-support/purchasingCalls.mjs';
import { demoTenant, standInResetForEachTest } from '../test-support/standIn.mjs';

// Suppliers and purchases as the purchase page sends them: the purchasing
// bootstrap, the checks of a purchase, its totals by the page's arithmetic,
// and what it moves (stock, last cost, supplier, payable) once per key.

const standIn = standInResetForEachTest('direccion', 'caja', 'soporte', 'bodega');
const [owner, caja, soporte, bodega] = standIn.users;
beforeEach(() => openCentro(owner));

const call = (user, method, path, body) => user.api(method, path, demoTenant.id, body);
const bootstrap = async (user = owner) => (await call(user, 'GET', '/v1/purchasing/bootstrap')).body;
const post = (body, user = owner) => call(user, 'POST', '/v1/purchases', body);
const held = async () => (await fetch(`${standIn.origin}/__standin/tenants?id=${demoTenant.id}`)).json();
const productHeld = async (id) => (await held()).products.find((product) => product.id === id);
const errorOf = (answer) => ({ status: answer.status, message: answer.body?.error?.message });

const today = bogotaDate(new Date());
const daysAgo = (days) => bogotaDateDaysBefore(new Date(), days);

const line = (productId, quantity, unitCostBeforeTaxCop, taxRate = 19) => ({ productId, quantity, taxApplies: taxRate > 0, taxRate, unitCostBeforeTaxCop });
const cash = { paymentType: 'cash', paymentMethodId: 'pm-efectivo', creditDays: 0 };

// One arroz at 1,000 plus VAT 190: a net of 1,190 paid in cash today.
const purchase = (change = {}) => ({
  supplierId: 'supplier-tostadores',
  supplierInvoiceNumber: 'FV-9001',
  invoiceDate: today,
  deliveredAt: today,
  paymentDate: today,
  locationId: 'location-bodega',
  lines: [line('product-arroz', 1, 1000)],
  ...cash,
  withholdings: [],
  idempotencyKey: randomUUID(),
  ...change,
});

const newSupplier = (change = {}) => ({
  personType: 'legal',
  identificationType: 'nit',
  name: 'Distribuidora Andina S.A.S.',
  identificationNumber: '901234567',
  verificationDigit: '1',
  address: '',
  city: 'Bogotá',
  department: 'Cundinamarca',
  email: '',
  phone: '',
  country: 'Colombia',
  defaultCreditDays: 45,
  economicActivityCode: '',
  contactName: '',
  vatResponsible: true,
  invoicesRequired: true,
  taxResponsibilities: '',
  notes: '',
  ...change,
});

describe('purchasing access', () => {
  const calls = [
    ['GET', '/v1/purchasing/bootstrap', undefined],
    ['POST', '/v1/suppliers', newSupplier()],
    ['POST', '/v1/purchases', purchase()],
  ];

  it('refuses operators on every purchasing path and changes nothing', async () => {
    for (const user of [caja, bodega]) {
      for (const [method, path, body] of calls) {
        assert.deepEqual(errorOf(await call(user, method, path, body)), { status: 403, message: 'Solo Dirección puede usar compras.' }, path);
      }
    }
    const { purchases, suppliers, products } = await held();
    assert.equal(purchases.length, 4);
    assert.equal(suppliers.length, 3);
    assert.equal(products.find((product) => product.id === 'product-arroz').stock, 1000);
  });

  it('answers owners and platform administrators', async () => {
    for (const user of [owner, soporte]) {
      assert.equal((await call(user, 'GET', '/v1/purchasing/bootstrap')).status, 200);
    }
    assert.equal((await post(purchase(), soporte)).status, 200);
  });
});

describe('GET /v1/purchasing/bootstrap', () => {
  it('carries the suppliers by name, the catalogue, the default location first and only the purchase methods', async () => {
    const answer = await bootstrap();
    assert.deepEqual(
      answer.suppliers.map(({ id, name, identificationNumber, defaultCreditDays }) => ({ id, name, identificationNumber, defaultCreditDays })),
      [
        { id: 'supplier-electricos', name: 'Eléctricos Andes', identificationNumber: '79555444', defaultCreditDays: undefined },
        { id: 'supplier-lacteos', name: 'Lácteos La Pradera S.A.S.', identificationNumber: '900888333', defaultCreditDays: 15 },
        { id: 'supplier-tostadores', name: 'Tostadores del Valle S.A.S.', identificationNumber: '900777222', defaultCreditDays: 30 },
      ],
    );
    assert.equal(answer.products.length, 13);
    assert.deepEqual(answer.products[0], { id: 'product-cafe', name: 'Café molido 500 g', reference: 'CAF-500', barcode: '7701234567890', costPriceCop: 14000 });
    assert.deepEqual(answer.locations, [
      { id: 'location-bodega', name: 'Bodega principal' },
      { id: 'location-auxiliar', name: 'Bodega auxiliar' },
    ]);
    assert.deepEqual(answer.paymentMethods, [
      { id: 'pm-efectivo', name: 'Efectivo', isDefault: true },
      { id: 'pm-transferencia', name: 'Transferencia', isDefault: false },
    ]);
  });

  it('holds the seeded purchases newest first, dated from the reset day, with lines, withholdings and payables', async () => {
    const { recentPurchases } = await bootstrap();
    assert.deepEqual(
      recentPurchases.map(({ number, supplierInvoiceNumber, paymentType, invoiceDate, dueAt, netPayableCop }) => [number, supplierInvoiceNumber, paymentType, invoiceDate, dueAt, netPayableCop]),
      [
        ['COMP-0004', 'TV-4502', 'transfer', daysAgo(6), null, 978600],
        ['COMP-0003', 'LP-2231', 'credit', daysAgo(12), daysAgo(-3), 74840],
        ['COMP-0002', 'TV-4410', 'cash', daysAgo(20), null, 166600],
        ['COMP-0001', 'EA-0087', 'credit', daysAgo(40), daysAgo(10), 115430],
      ],
    );
    const [withWithholding] = recentPurchases;
    assert.deepEqual(
      withWithholding.withholdings.map(({ concept, percentage, baseCop, valueCop, remittanceStatus }) => ({ concept, percentage, baseCop, valueCop, remittanceStatus })),
      [{ concept: 'retefuente', percentage: 2.5, baseCop: 840000, valueCop: 21000, remittanceStatus: 'unknown' }],
    );
    assert.deepEqual(recentPurchases[2].lines.map(({ productName, quantity, totalCop }) => [productName, quantity, totalCop]), [['Café molido 500 g', 10, 166600]]);
    const { payables } = await held();
    // The fixture's payment of 40,000 lowered the first payable.
    assert.deepEqual(
      payables.map(({ purchaseNumber, balanceCop, dueAt, status }) => [purchaseNumber, balanceCop, dueAt, status]),
      [
        ['COMP-0001', 75430, daysAgo(10), 'overdue'],
        ['COMP-0003', 74840, daysAgo(-3), 'open'],
      ],
    );
  });
});

describe('POST /v1/suppliers', () => {
  it('creates a supplier that the bootstrap then lists, with every field kept', async () => {
    const answer = await call(owner, 'POST', '/v1/suppliers', newSupplier({ name: '  Distribuidora Andina S.A.S. ' }));
    assert.equal(answer.status, 200);
    const { supplier } = answer.body;
    assert.deepEqual({ ...supplier, id: typeof supplier.id, createdAt: typeof supplier.createdAt }, { ...newSupplier(), id: 'string', createdAt: 'string' });
    assert.deepEqual((await bootstrap()).suppliers.map((entry) => entry.name), [
      'Distribuidora Andina S.A.S.',
      'Eléctricos Andes',
      'Lácteos La Pradera S.A.S.',
      'Tostadores del Valle S.A.S.',
    ]);
  });

  it('refuses a faulty supplier with a sentence and keeps the list as it was', async () => {
    const cases = [
      [{ name: '  ' }, 400, 'Escribe el nombre o la razón social del proveedor.'],
      [{ identificationNumber: '' }, 400, 'Escribe la identificación del proveedor.'],
      [{ city: undefined }, 400, 'Escribe la ciudad del proveedor.'],
      [{ department: ' ' }, 400, 'Escribe el departamento del proveedor.'],
      [{ personType: 'company' }, 400, 'El tipo de persona del proveedor no es válido.'],
      [{ identificationType: 'rut' }, 400, 'El tipo de identificación del proveedor no es válido.'],
      [{ defaultCreditDays: -1 }, 400, 'Los días de crédito deben ser un número entero de cero o más.'],
      [{ defaultCreditDays: 2.5 }, 400, 'Los días de crédito deben ser un número entero de cero o más.'],
      [{ identificationNumber: ' 900777222 ' }, 409, 'Ya existe un proveedor con la identificación 900777222.'],
    ];
    for (const [change, status, message] of cases) {
      assert.deepEqual(errorOf(await call(owner, 'POST', '/v1/suppliers', newSupplier(change))), { status, message }, JSON.stringify(change));
    }
    assert.equal((await held()).suppliers.length, 3);
  });
});

describe('POST /v1/purchases totals', () => {
  const cases = [
    {
      name: 'three products with 19 %, 5 % and no VAT, and the 2.5 % withholding',
      lines: [line('product-cafe', 2, 10000), line('product-arroz', 3, 1250, 5), line('product-jabon', 4, 500, 0)],
      withholdings: [{ baseCop: 25750, concept: 'retefuente', customName: 'Compra de productos · proveedor declarante', percentage: 2.5 }],
      totals: { subtotalCop: 25750, taxCop: 3988, grossTotalCop: 29738, totalWithholdingCop: 644, netPayableCop: 29094 },
      lineTotals: [[20000, 3800, 23800], [3750, 188, 3938], [2000, 0, 2000]],
    },
    {
      name: 'a fractional quantity: one rounding of the exact VAT',
      lines: [line('product-queso', 1.14, 2500)],
      withholdings: [],
      totals: { subtotalCop: 2850, taxCop: 542, grossTotalCop: 3392, totalWithholdingCop: 0, netPayableCop: 3392 },
      lineTotals: [[2850, 542, 3392]],
    },
    {
      name: 'a fractional quantity giving exact whole pesos',
      lines: [line('product-queso', 0.7, 90, 0)],
      withholdings: [],
      totals: { subtotalCop: 63, taxCop: 0, grossTotalCop: 63, totalWithholdingCop: 0, netPayableCop: 63 },
      lineTotals: [[63, 0, 63]],
    },
    {
      name: 'a withholding rate with decimals rounds half up',
      lines: [line('product-arroz', 5, 1000, 0)],
      withholdings: [{ baseCop: 5000, concept: 'reteica', customName: 'ReteICA', percentage: 0.69 }],
      totals: { subtotalCop: 5000, taxCop: 0, grossTotalCop: 5000, totalWithholdingCop: 35, netPayableCop: 4965 },
      lineTotals: [[5000, 0, 5000]],
    },
  ];

  for (const { name, lines, withholdings, totals, lineTotals } of cases) {
    it(name, async () => {
      const answer = await post(purchase({ lines, withholdings }));
      assert.equal(answer.status, 200, JSON.stringify(answer.body));
      const saved = answer.body.purchase;
      const { subtotalCop, taxCop, grossTotalCop, totalWithholdingCop, netPayableCop } = saved;
      assert.deepEqual({ subtotalCop, taxCop, grossTotalCop, totalWithholdingCop, netPayableCop }, totals);
      assert.deepEqual(saved.lines.map((entry) => [entry.subtotalCop, entry.taxCop, entry.totalCop]), lineTotals);
    });
  }

  it('carries no VAT and rate 0 on a line whose VAT does not apply, whatever rate was typed', async () => {
    const { purchase: saved } = (await post(purchase({ lines: [{ ...line('product-arroz', 2, 1000), taxApplies: false }] }))).body;
    assert.deepEqual([saved.lines[0].taxRate, saved.lines[0].taxCop, saved.netPayableCop], [0, 0, 2000]);
  });
});

describe('POST /v1/purchases effects', () => {
  it('numbers the purchase, enters the stock at the location and takes the new cost and supplier', async () => {
    const answer = await post(
      purchase({
        supplierInvoiceNumber: '  fv-77 ',
        locationId: 'location-auxiliar',
        lines: [line('product-cafe', 3, 15000), line('product-queso', 0.25, 4000, 0)],
        notes: 'Llegó en la mañana',
      }),
    );
    assert.equal(answer.status, 200);
    const saved = answer.body.purchase;
    assert.deepEqual(
      [saved.number, saved.status, saved.supplierName, saved.supplierInvoiceNumber, saved.locationName, saved.paymentMethodName, saved.dueAt, saved.lineCount, saved.notes],
      ['COMP-0005', 'validated', 'Tostadores del Valle S.A.S.', 'fv-77', 'Bodega auxiliar', 'Efectivo', null, 2, 'Llegó en la mañana'],
    );
    const cafe = await productHeld('product-cafe');
    assert.deepEqual([cafe.stock, cafe.locationStock, cafe.costPriceCop, cafe.lastSupplierName], [48, { 'location-bodega': 40, 'location-auxiliar': 8 }, 15000, 'Tostadores del Valle S.A.S.']);
    const queso = await productHeld('product-queso');
    assert.deepEqual([queso.stock, queso.locationStock['location-auxiliar'], queso.costPriceCop], [12.75, 0.25, 4000]);
    const { recentPurchases, products } = await bootstrap();
    assert.equal(recentPurchases[0].id, saved.id);
    assert.equal(products.find((product) => product.id === 'product-cafe').costPriceCop, 15000);
    assert.equal((await post(purchase({ supplierInvoiceNumber: 'FV-78' }))).body.purchase.number, 'COMP-0006');
  });

  it('makes a payable of the credit part only, due on the invoice date plus its days, wherever the part stands', async () => {
    const lines = [line('product-cafe', 10, 15000, 0)];
    const splits = [
      { invoice: 'FV-A', payments: [{ amountCop: 100000, paymentType: 'cash', paymentMethodId: 'pm-efectivo' }, { amountCop: 50000, paymentType: 'credit', creditDays: 20 }], first: 'cash' },
      { invoice: 'FV-B', payments: [{ amountCop: 50000, paymentType: 'credit', creditDays: 20 }, { amountCop: 100000, paymentType: 'transfer', paymentMethodId: 'pm-transferencia' }], first: 'credit' },
    ];
    for (const { invoice, payments, first } of splits) {
      const body = purchase({ supplierInvoiceNumber: invoice, invoiceDate: daysAgo(5), lines, paymentType: first, paymentMethodId: payments[0].paymentMethodId, creditDays: 20, payments });
      const answer = await post(body);
      assert.equal(answer.status, 200, JSON.stringify(answer.body));
      const saved = answer.body.purchase;
      assert.deepEqual([saved.paymentType, saved.dueAt, saved.creditDays, saved.netPayableCop], [first, daysAgo(-15), 20, 150000]);
      assert.equal(saved.paymentMethodName, first === 'cash' ? 'Efectivo' : 'Transferencia');
    }
    const created = (await held()).payables.filter((payable) => payable.supplierInvoiceNumber.startsWith('FV-'));
    assert.deepEqual(
      created.map(({ supplierInvoiceNumber, purchaseNumber, originalCop, balanceCop, paidCop, dueAt, status }) => [supplierInvoiceNumber, purchaseNumber, originalCop, balanceCop, paidCop, dueAt, status]),
      [
        ['FV-A', 'COMP-0005', 50000, 50000, 0, daysAgo(-15), 'open'],
        ['FV-B', 'COMP-0006', 50000, 50000, 0, daysAgo(-15), 'open'],
      ],
    );
  });

  it('takes an all-credit purchase with any payment date and makes one payable of the whole net', async () => {
    const answer = await post(purchase({ paymentType: 'credit', paymentMethodId: undefined, creditDays: 30, paymentDate: daysAgo(-3) }));
    assert.equal(answer.status, 200, JSON.stringify(answer.body));
    assert.deepEqual([answer.body.purchase.paymentMethodName, answer.body.purchase.dueAt], [null, daysAgo(-30)]);
    assert.deepEqual((await held()).payables.at(-1).originalCop, 1190);
  });
});

describe('POST /v1/purchases refusals', () => {
  const cases = [
    [{ supplierId: 'supplier-nadie' }, 'El proveedor de la compra no existe.'],
    [{ supplierInvoiceNumber: '   ' }, 'Escribe el número de la factura del proveedor.'],
    [{ invoiceDate: '2026-02-30' }, 'La fecha de la factura debe ser una fecha AAAA-MM-DD.'],
    [{ deliveredAt: 'mañana' }, 'La fecha de entrega debe ser una fecha AAAA-MM-DD.'],
    [{ paymentDate: undefined }, 'La fecha del pago debe ser una fecha AAAA-MM-DD.'],
    [{ locationId: 'location-nada' }, 'La bodega de la compra no existe.'],
    [{ lines: [] }, 'La compra no tiene productos.'],
    [{ lines: [line('product-nada', 1, 1000)] }, 'Una línea de la compra tiene un producto que no existe.'],
    [{ lines: [line('product-arroz', 1, 1000), line('product-arroz', 2, 1000)] }, 'Arroz 500 g está más de una vez en la compra.'],
    [{ lines: [line('product-arroz', 0, 1000)] }, 'La cantidad de Arroz 500 g debe ser mayor que cero y tener hasta 3 decimales.'],
    [{ lines: [line('product-arroz', 1.0005, 1000)] }, 'La cantidad de Arroz 500 g debe ser mayor que cero y tener hasta 3 decimales.'],
    [{ lines: [line('product-arroz', 1, -1)] }, 'El costo de Arroz 500 g debe ser un valor entero de cero o más.'],
    [{ lines: [line('product-arroz', 1, 99.5)] }, 'El costo de Arroz 500 g debe ser un valor entero de cero o más.'],
    [{ lines: [line('product-arroz', 1, 1000, 120)] }, 'El IVA de Arroz 500 g debe ser un porcentaje de 0 a 100.'],
    [{ lines: [line('product-queso', 0.001, 999, 0)] }, 'El subtotal de la compra debe dar pesos enteros; revisa las cantidades y los costos.'],
    [{ withholdings: [{ baseCop: 1000, concept: 'renta', customName: '', percentage: 1 }] }, 'Una retención de la compra tiene un concepto desconocido.'],
    [{ withholdings: [{ baseCop: 1000, concept: 'other', customName: '  ', percentage: 1 }] }, 'Escribe el nombre de la otra retención.'],
    [{ withholdings: [{ baseCop: 1000, concept: 'reteica', customName: 'ReteICA', percentage: 0 }] }, 'La tarifa de ReteICA debe ser mayor que cero, hasta 100 y con hasta 3 decimales.'],
    [{ withholdings: [{ baseCop: 0, concept: 'reteiva', customName: '', percentage: 15 }] }, 'La base de ReteIVA debe ser un valor entero mayor que cero.'],
    [
      {
        withholdings: [
          { baseCop: 1000, concept: 'retefuente', customName: 'Compra de productos · proveedor declarante', percentage: 2.5 },
          { baseCop: 1000, concept: 'retefuente', customName: 'Café pergamino o cereza', percentage: 0.5 },
        ],
      },
      'La compra tiene más de una retención de Retención en la fuente.',
    ],
    [{ paymentMethodId: 'pm-credito' }, 'El medio de pago de la compra no existe.'],
    [{ paymentMethodId: 'pm-tarjeta' }, 'El medio de pago de la compra no existe.'],
    [{ paymentType: 'cheque' }, 'El tipo de pago de la compra no es válido.'],
    [{ paymentType: 'credit', creditDays: 0 }, 'El plazo del crédito debe ser un número entero de días mayor que cero.'],
    [{ creditDays: -2 }, 'Los días de crédito deben ser un número entero de cero o más.'],
    [{ payments: [{ amountCop: 1000, paymentType: 'cash', paymentMethodId: 'pm-efectivo' }, { amountCop: 189, paymentType: 'transfer', paymentMethodId: 'pm-transferencia' }] }, 'El pago debe sumar exactamente el neto a pagar de la compra.'],
    [{ payments: [{ amountCop: 1189.5, paymentType: 'cash', paymentMethodId: 'pm-efectivo' }, { amountCop: 0.5, paymentType: 'cash', paymentMethodId: 'pm-efectivo' }] }, 'Cada parte del pago debe ser un valor entero mayor que cero.'],
    [{ payments: [{ amountCop: 1190, paymentType: 'cash', paymentMethodId: 'pm-efectivo' }, { amountCop: 0, paymentType: 'cash', paymentMethodId: 'pm-efectivo' }] }, 'Cada parte del pago debe ser un valor entero mayor que cero.'],
    [
      { payments: Array.from({ length: 13 }, (_, index) => ({ amountCop: index === 0 ? 1178 : 1, paymentType: 'cash', paymentMethodId: 'pm-efectivo' })) },
      'El pago puede dividirse en hasta 12 partes.',
    ],
    [
      { creditDays: 10, payments: [{ amountCop: 1000, paymentType: 'credit', creditDays: 10 }, { amountCop: 190, paymentType: 'credit', creditDays: 10 }] },
      'Solo una parte del pago puede ser a crédito.',
    ],
    [{ paymentDate: daysAgo(-1) }, 'La fecha del pago no puede ser posterior a hoy.'],
    [
      { paymentDate: daysAgo(-1), creditDays: 10, payments: [{ amountCop: 1000, paymentType: 'credit', creditDays: 10 }, { amountCop: 190, paymentType: 'cash', paymentMethodId: 'pm-efectivo' }] },
      'La fecha del pago no puede ser posterior a hoy.',
    ],
    [{ idempotencyKey: undefined }, 'La compra necesita su clave de idempotencia.'],
  ];

  it('refuses each fault with a 400 sentence and moves nothing', async () => {
    for (const [change, message] of cases) {
      assert.deepEqual(errorOf(await post(purchase(change))), { status: 400, message }, JSON.stringify(change));
    }
    const { purchases, payables } = await held();
    assert.deepEqual([purchases.length, payables.length], [4, 2]);
    const arroz = await productHeld('product-arroz');
    assert.deepEqual([arroz.stock, arroz.costPriceCop, arroz.lastSupplierName], [1000, 1700, 'Molinos del Llano']);
  });

  it('refuses a supplier invoice already registered, trimmed and whatever its case, for that supplier only', async () => {
    assert.deepEqual(errorOf(await post(purchase({ supplierInvoiceNumber: ' tv-4410 ' }))), {
      status: 409,
      message: 'PURCHASE_ALREADY_EXISTS: la factura tv-4410 ya está registrada para este proveedor.',
    });
    assert.equal((await post(purchase({ supplierId: 'supplier-lacteos', supplierInvoiceNumber: 'TV-4410' }))).status, 200);
    assert.equal((await held()).purchases.length, 5);
  });

  it('answers a repeated key with the first purchase; the same key with other content is refused', async () => {
    const body = purchase();
    const first = await post(body);
    const again = await post(body);
    assert.deepEqual([again.status, again.body], [200, first.body]);
    assert.deepEqual(errorOf(await post({ ...body, lines: [line('product-arroz', 2, 1000)] })), { status: 409, message: 'La solicitud ya se registró con otro contenido.' });
    // A new key for the changed content meets the invoice already registered.
    assert.equal(errorOf(await post({ ...body, idempotencyKey: randomUUID(), lines: [line('product-arroz', 2, 1000)] })).status, 409);
    assert.equal((await held()).purchases.length, 5);
    assert.equal((await productHeld('product-arroz')).stock, 1001);
  });
});
