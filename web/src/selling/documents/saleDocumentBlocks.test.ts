import { billingProfileDefaults, type BillingProfile } from '../../settings';
import type { SalePayment } from '../records/sale';
import { linesFromSale } from './savedSaleDocument';
import { demoProfile, workedExampleSale } from './saleDocumentFixtures.testing';
import { issuerLines, legalWarning, numberingLines, paymentKind, printedPaymentLine, vatSummaryRows, vatSummaryText } from './saleDocumentBlocks';

const workedLines = linesFromSale(workedExampleSale);

function line(taxRate: number, unitPriceCop: number) {
  return { product: { id: `p-${taxRate}-${unitPriceCop}`, name: 'Producto', reference: '', barcode: '', taxRate }, quantity: 1, unitPriceCop, discountPercent: 0 };
}

describe('VAT summary', () => {
  it('gives the worked example one row per rate, from the allocated amounts with the invoice discount', () => {
    expect(vatSummaryRows(workedLines, 'electronic', 5).map(vatSummaryText)).toEqual([
      'Base IVA 19%: $\u00a017.100 · IVA: $\u00a03.249',
      'Base IVA 5%: $\u00a06.786 · IVA: $\u00a0339',
      'Base IVA 0%: $\u00a07.125 · IVA: $\u00a00',
    ]);
  });

  it.each([
    ['rates in the order they first appear', [line(0, 1_000), line(19, 11_900), line(0, 500), line(5, 1_050)], [0, 19, 5]],
    ['one rate shared by lines far apart', [line(19, 1_190), line(5, 1_050), line(19, 2_380)], [19, 5]],
  ])('keeps %s', (_case, lines, rates) => {
    expect(vatSummaryRows(lines, 'electronic', 0).map((row) => row.rate)).toEqual(rates);
  });

  it('sums the lines of one rate', () => {
    expect(vatSummaryRows([line(19, 1_190), line(5, 1_050), line(19, 2_380)], 'electronic', 0)[0]).toEqual({ rate: 19, baseCop: 3_000, taxCop: 570 });
  });

  it('gives a remittance one row at 0 % holding the whole total', () => {
    expect(vatSummaryRows(workedLines, 'remittance', 5).map(vatSummaryText)).toEqual(['Base IVA 0%: $\u00a034.599 · IVA: $\u00a00']);
  });
});

describe('payment kind and payment lines', () => {
  const cash: SalePayment = { paymentMethodId: 'cash', paymentMethodName: 'Efectivo', amountCop: 30_000, isCredit: false };
  const credit: SalePayment = { paymentMethodId: 'credit', paymentMethodName: 'Crédito propio', amountCop: 20_000, isCredit: true };

  it.each([
    ['nothing on credit', undefined, [cash], 'Contado'],
    ['a credit principal of 0', 0, [cash], 'Contado'],
    ['a credit principal', 20_000, [cash], 'Con saldo a crédito'],
    ['a payment marked as credit without a principal', undefined, [cash, credit], 'Con saldo a crédito'],
  ])('%s reads "%s"', (_case, creditPrincipalCop, payments, kind) => {
    expect(paymentKind({ creditPrincipalCop, payments })).toBe(kind);
  });

  it.each([
    [cash, 'Efectivo: $\u00a030.000'],
    [{ ...cash, paymentMethodName: 'Transferencia', destination: 'Bancolombia ahorros', reference: 'TR-881' }, 'Transferencia: $\u00a030.000 · Bancolombia ahorros · Ref. TR-881'],
    [{ ...cash, paymentMethodName: 'Nota crédito', destination: '  ', reference: 'NC-2' }, 'Nota crédito: $\u00a030.000 · Ref. NC-2'],
    [credit, 'Crédito propio: $\u00a020.000 · pendiente en Cartera'],
  ])('prints %o as "%s"', (payment, text) => {
    expect(printedPaymentLine(payment)).toBe(text);
  });
});

describe('legal warning', () => {
  const authorized: BillingProfile = {
    ...demoProfile,
    invoiceResolutionNumber: '18764000001234',
    invoiceAuthorizationFrom: '2026-01-01',
    invoiceAuthorizationTo: '2027-12-31',
  };

  it.each([
    ['an authorized profile', {}, false],
    ['no resolution number', { invoiceResolutionNumber: '' }, true],
    ['no first day of validity', { invoiceAuthorizationFrom: '' }, true],
    ['no last day of validity', { invoiceAuthorizationTo: ' ' }, true],
    ['no tax id', { taxId: '' }, true],
    ['no authorization date only (not required)', { invoiceAuthorizationDate: '' }, false],
  ])('an electronic invoice with %s is incomplete: %s', (_case, change, incomplete) => {
    const warning = legalWarning('electronic', { ...authorized, ...change });
    expect(warning).toEqual({
      text: 'Borrador sin validez fiscal. No ha sido transmitido ni validado por la DIAN y no contiene CUFE ni QR oficial.',
      incomplete,
    });
  });

  it('never marks a remittance, whatever the profile lacks', () => {
    expect(legalWarning('remittance', billingProfileDefaults)).toEqual({
      text: 'Documento comercial de entrega. No es factura de venta ni documento equivalente.',
      incomplete: false,
    });
  });
});

describe('numbering lines of the electronic status', () => {
  it.each([
    ['no resolution', {}, 'Autorización de numeración pendiente.', 'Prefijo FE · rango 1 a 1 · vigencia pendiente a pendiente.'],
    [
      'a resolution without its date',
      { invoiceResolutionNumber: '18764000001234', invoiceAuthorizationTo: '2027-12-31' },
      'Resolución 18764000001234 del fecha pendiente.',
      'Prefijo FE · rango 1 a 1 · vigencia pendiente a 2027-12-31.',
    ],
    [
      'a full authorization',
      {
        invoiceResolutionNumber: '18764000001234',
        invoiceAuthorizationDate: '2025-12-20',
        invoiceAuthorizationFrom: '2026-01-01',
        invoiceAuthorizationTo: '2027-12-31',
        invoiceRangeFrom: 1,
        invoiceRangeTo: 5_000,
      },
      'Resolución 18764000001234 del 2025-12-20.',
      'Prefijo FE · rango 1 a 5000 · vigencia 2026-01-01 a 2027-12-31.',
    ],
  ])('%s', (_case, change, resolution, range) => {
    expect(numberingLines({ ...demoProfile, ...change })).toEqual({ resolution, range });
  });
});

describe('issuer', () => {
  it('prints the trade name first and the business name under it, skipping empty parts', () => {
    expect(issuerLines({ ...demoProfile, phone: '', website: 'tiendademo.test' })).toEqual({
      name: 'Tienda Demo',
      lines: ['Tienda Demo S.A.S.', 'NIT 900123456-7', 'Carrera 7 # 12-34 · Bogotá · Cundinamarca', 'ventas@tiendademo.test', 'tiendademo.test'],
    });
  });

  it('prints the business name once when there is no trade name', () => {
    const issuer = issuerLines({ ...demoProfile, tradeName: ' ' });
    expect(issuer.name).toBe('Tienda Demo S.A.S.');
    expect(issuer.lines).not.toContain('Tienda Demo S.A.S.');
  });
});
