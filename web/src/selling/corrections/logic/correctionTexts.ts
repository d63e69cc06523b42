export const correctionTexts = {
  chooseProduct: 'Busca y selecciona un producto.',
  draftRefused: 'Busca y selecciona un producto, y revisa su cantidad.',
  otherListInUse: 'Este producto ya está con otra lista o precio histórico. Quita esa línea antes de agregarlo con otra lista.',
  linesRefused: 'Revisa los productos, cantidades y valores antes de validar.',
  unnamedProduct: 'Producto',
};
