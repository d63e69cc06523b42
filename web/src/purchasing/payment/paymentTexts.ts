// The words of the payment split and of the withholding editor inside the purchase confirmation.
export const splitTexts = {
  heading: '¿Cómo pagaste?',
  intro: 'Combina medios si lo necesitas. La suma debe completar la compra.',
  part: (n: number) => `Medio ${n}`,
  methodLabel: (n: number) => `Medio de pago ${n}`,
  credit: 'A crédito',
  amount: 'Valor',
  amountLabel: (n: number) => `Valor del pago ${n}`,
  term: 'Plazo',
  daysLabel: 'Días para pagar',
  days: 'días',
  removeLabel: (n: number) => `Quitar pago ${n}`,
  addPart: '+ Otro medio de pago',
};

export const withholdingTexts = {
  heading: 'Retenciones opcionales',
  intro: 'Elige una opción. Tendral hace la cuenta por ti.',
  optional: 'La retención es opcional y nunca detiene tu compra.',
  source: 'Ver fuente DIAN',
  base: (base: string, percentage: string) => `Base ${base} · ${percentage}%`,
  nameLabel: 'Nombre de la retención',
  namePlaceholder: 'Nombre',
  rate: 'Tarifa %',
  rateLabel: (label: string) => `Tarifa de ${label}`,
  rowAmount: (amount: string) => `− ${amount}`,
  remove: 'Quitar',
  removeLabel: (label: string) => `Quitar ${label}`,
  showSpecial: 'Ver casos especiales',
  hideSpecial: 'Ocultar casos especiales',
};
