// The page's own texts, as the operator reads them.
import { countText } from '../../core/text/countText';
export const returnsTexts = {
  kicker: 'Facturación · Devoluciones',
  title: 'Devuelve sin perder el control',
  intro: 'El producto vuelve al inventario y la cuenta queda clara.',
  loadFailed: 'No pudimos preparar las devoluciones.',

  question: '¿Conoces el número de la factura?',
  questionLine: 'Elige el camino más rápido. En ambos casos podrás imprimir el comprobante.',
  knownPath: 'Sí, tengo la factura',
  manualPath: 'No, devolver manualmente',

  changePath: '← Cambiar camino',
  branch: 'Sucursal',
  location: 'Bodega',
  customer: 'Cliente',
  chooseCustomer: 'Seleccionar cliente',

  invoiceNumber: 'Número de factura o remisión',
  invoicePlaceholder: 'Ej. FE-000123 o REM-000123',
  findInvoice: 'Buscar factura',
  finding: 'Buscando…',
  numberMissing: 'Escribe el número de la factura o remisión.',
  invoiceNotFound: 'No encontramos esa factura. Revisa el número o continúa sin factura.',
  findFailed: 'No pudimos buscar la factura.',
  invoiceFound: (number: string) => `${number} encontrada`,
  invoiceLine: (customerName: string, kind: string, total: string) => `${customerName} · ${kind} · ${total}`,
  electronicKind: 'Factura electrónica',
  remittanceKind: 'Remisión',

  product: 'Producto',
  productPlaceholder: 'Nombre, código o referencia',
  quantity: 'Cantidad',
  unitValue: 'Valor unitario',
  add: '+ Agregar',
  addRefused: 'Selecciona un producto y revisa cantidad y valor.',
  valuePending: 'El valor no se cambió: escribe pesos enteros, sin decimales ni comas.',

  valueColumn: 'Valor',
  totalColumn: 'Total',
  noLines: 'Busca el primer producto. Cada Enter te lleva al siguiente paso.',
  quantityOf: (name: string) => `Cantidad de ${name}`,
  valueOf: (name: string) => `Valor de ${name}`,
  remove: (name: string) => `Quitar ${name}`,

  productsCount: (count: number) => countText(count, 'producto', 'productos'),
  validate: 'Validar devolución · F2',
} as const;
