import { HttpError } from '../../http/httpIo.mjs';
import { positiveThousandths } from '../../shared/stockQuantities.mjs';

// The checks of a sale request before anything is worked out: every id must be
// the tenant's own and every figure in range. Answers the request with the
// records it names; throws a 400 with the first fault otherwise.

const maxThousandths = 999_999_999;

const refuse = (message) => {
  throw new HttpError(400, message);
};

function ownEntry(list, id, message) {
  const entry = typeof id === 'string' && id ? list.find((item) => item.id === id) : undefined;
  return entry ?? refuse(message);
}

const isWholePesos = (value) => Number.isSafeInteger(value) && value >= 0;

function percentIn(value, message) {
  const percent = value ?? 0;
  if (typeof percent !== 'number' || !Number.isFinite(percent) || percent < 0 || percent > 100) refuse(message);
  return Math.round(percent * 100 + 1e-9) / 100;
}

function checkedLine(tenant, line, index) {
  const n = index + 1;
  const product = ownEntry(tenant.inventory.products, line?.productId, `El producto de la línea ${n} no existe en este negocio.`);
  const thousandths = positiveThousandths(line.quantity);
  if (thousandths === null || thousandths > maxThousandths) {
    refuse(`La cantidad de la línea ${n} debe estar entre 0,001 y 999.999,999, con hasta 3 decimales.`);
  }
  if (!isWholePesos(line.unitPriceCop)) refuse(`El precio de la línea ${n} debe ser en pesos enteros, cero o más.`);
  const discountPercent = percentIn(line.discountPercent, `El descuento de la línea ${n} debe estar entre 0 y 100 %.`);
  return { product, thousandths, quantity: line.quantity, unitPriceCop: line.unitPriceCop, discountPercent };
}

const textOf = (value) => (typeof value === 'string' ? value : '');

function checkedPayments(methods, payments) {
  if (payments === undefined) return null;
  if (!Array.isArray(payments) || payments.length === 0) refuse('Los pagos combinados necesitan al menos un pago.');
  return payments.map((payment) => {
    const method = ownEntry(methods, payment?.paymentMethodId, 'Un medio de pago de la venta no existe en este negocio.');
    if (!(Number.isSafeInteger(payment.amountCop) && payment.amountCop > 0)) refuse('Cada pago debe ser en pesos enteros mayores que cero.');
    return { method, amountCop: payment.amountCop, destination: textOf(payment.destination), reference: textOf(payment.reference) };
  });
}

export function checkedSaleRequest(tenant, body) {
  const { commercial, inventory } = tenant;
  const customers = [...commercial.customers, ...tenant.searchOnlyCustomers];
  const request = {
    branch: ownEntry(commercial.branches, body.branchId, 'La sede de la venta no existe en este negocio.'),
    location: ownEntry(inventory.locations, body.locationId, 'La bodega de la venta no existe en este negocio.'),
    seller: ownEntry(commercial.sellers, body.sellerId, 'El vendedor de la venta no existe en este negocio.'),
    customer: ownEntry(customers, body.customerId, 'El cliente de la venta no existe en este negocio.'),
    priceList: ownEntry(inventory.priceLists, body.priceListId, 'La lista de precios de la venta no existe en este negocio.'),
    paymentMethod: ownEntry(commercial.paymentMethods, body.paymentMethodId, 'El medio de pago de la venta no existe en este negocio.'),
  };
  if (body.documentType !== 'electronic' && body.documentType !== 'remittance') refuse('El tipo de documento debe ser remisión o factura electrónica.');
  if (!Array.isArray(body.lines) || body.lines.length === 0) refuse('La venta necesita al menos una línea.');
  const lines = body.lines.map((line, index) => checkedLine(tenant, line, index));
  const invoiceDiscountPercent = percentIn(body.invoiceDiscountPercent, 'El descuento de la factura debe estar entre 0 y 100 %.');
  const payments = checkedPayments(commercial.paymentMethods, body.payments);
  if (body.receivedCop !== undefined && !isWholePesos(body.receivedCop)) refuse('El valor recibido debe ser en pesos enteros, cero o más.');
  if (body.notes !== undefined && typeof body.notes !== 'string') refuse('Las observaciones de la venta deben ser texto.');
  return {
    ...request,
    documentType: body.documentType,
    lines,
    invoiceDiscountPercent,
    payments,
    receivedCop: body.receivedCop,
    notes: body.notes ?? '',
    requestId: body.requestId,
  };
}
