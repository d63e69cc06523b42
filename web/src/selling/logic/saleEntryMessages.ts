// The message-line texts of building the cart; the page shows them as given.

export const saleEntryMessages = {
  quantityRefused: 'Escribe una cantidad positiva con hasta 3 decimales, sin superar las existencias disponibles.',
  priceRefused: 'Revisa el valor unitario: debe ser un importe válido y no negativo.',
  priceNotChanged: 'El valor unitario no se cambió: revisa el importe ingresado.',
  priceError: 'Escribe un importe válido y no negativo.',
  cartQuantityNotChanged: 'La cantidad no se cambió: usa hasta 3 decimales y no superes las existencias disponibles.',
  listConflict: (productName: string, listName: string) =>
    `${productName} ya está en la factura con la lista ${listName}. Quita esa línea antes de agregarlo con otra lista.`,
} as const;
