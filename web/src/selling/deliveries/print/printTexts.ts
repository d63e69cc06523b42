// The texts of the package label and of the print dialog that shows it.
export const printTexts = {
  dialogName: 'Vista previa para imprimir',
  dialogKicker: 'Pedidos y rutas',
  labelName: (packageNumber: number, packageCount: number) => `Etiqueta ${packageNumber}/${packageCount}`,
  labelKicker: 'Identifica este paquete',
  labelHeading: (packageNumber: number, packageCount: number) => `Paquete ${packageNumber} de ${packageCount}`,
  orderNumber: (number: string) => `Pedido ${number}`,
  recipient: 'Entregar a',
  phone: (phone: string) => `Tel. ${phone || 'No registrado'}`,
  contents: 'Contenido',
  itemQuantity: (quantity: string) => `× ${quantity}`,
  printFailure: 'No pudimos abrir la impresión. Intenta nuevamente.',
} as const;
