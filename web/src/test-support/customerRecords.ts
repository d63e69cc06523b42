// Typed by shape, not by the cash record: the cash tests use test-support, so it imports no feature.

/** A customer for a test: the name and document under test, a Bogotá customer with no history otherwise. */
export function customerRecord<Extra extends object = object>(id: string, name: string, documentNumber: string, extra?: Extra) {
  return {
    id,
    name,
    documentNumber,
    phone: '',
    email: '',
    address: '',
    city: 'Bogotá',
    country: 'Colombia',
    outstandingBalanceCop: 0,
    purchaseCount: 0,
    totalPurchasesCop: 0,
    ...extra,
  };
}
