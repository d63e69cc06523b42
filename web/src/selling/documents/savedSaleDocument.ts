import type { Sale } from '../records/sale';
import type { SaleDocumentCustomer, SaleDocumentInput, SaleDocumentLine } from './saleDocumentInput';

/** The buyer as a saved sale names it, for a document opened without the customer's record. */
function customerFromSale(sale: Pick<Sale, 'customerName' | 'customerDocumentNumber'>): SaleDocumentCustomer {
  return { name: sale.customerName, documentNumber: sale.customerDocumentNumber, address: '', city: '', country: '', phone: '', email: '' };
}

export function linesFromSale(sale: Pick<Sale, 'lines'>): SaleDocumentLine[] {
  return sale.lines.map((line) => ({
    discountPercent: line.discountPercent,
    product: { barcode: line.barcode, id: line.productId, name: line.productName, reference: line.productReference, taxRate: line.taxRate },
    quantity: line.quantity,
    unitPriceCop: line.unitPriceCop,
  }));
}

/** What the document of a saved sale shows, everything read from the sale itself but the issuer and the buyer's record. */
export function savedSaleDocumentInput(
  sale: Sale,
  rest: Pick<SaleDocumentInput, 'billingProfile' | 'branding' | 'printFormat'> & { customer?: SaleDocumentCustomer },
): SaleDocumentInput {
  return {
    billingProfile: rest.billingProfile,
    branding: rest.branding,
    printFormat: rest.printFormat,
    customer: rest.customer ?? customerFromSale(sale),
    lines: linesFromSale(sale),
    invoiceType: sale.documentType,
    paymentMethod: sale.paymentMethodName,
    observations: sale.notes ?? '',
    branchName: sale.branchName,
    locationName: sale.locationName,
    sellerName: sale.sellerName,
    sale,
  };
}
