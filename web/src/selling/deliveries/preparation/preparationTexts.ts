// The texts of the dialog that splits an order into packages.
export const preparationTexts = {
  dialogName: 'Preparar pedido',
  heading: (number: string) => `Preparar ${number}`,
  intro: 'Dale a cada unidad su lugar. Distribuye los productos y verás cuándo todo está listo para salir.',
  packageCount: 'Paquetes',
  packageHeading: (packageNumber: number, packageCount: number) => `Paquete ${packageNumber} de ${packageCount}`,
  lineLabel: (productName: string, quantity: string) => `${productName} · pedido ${quantity}`,
  quantityLabel: (productName: string, packageNumber: number) => `Cantidad de ${productName} en paquete ${packageNumber}`,
  summaryLine: (productName: string, text: string) => `${productName} · ${text}`,
  summaryName: 'Resumen de paquetes',
  confirm: 'Confirmar paquetes',
  prepared: 'Pedido preparado. Ahora puedes facturarlo.',
} as const;
