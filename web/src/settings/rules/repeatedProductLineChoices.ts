import type { RepeatedProductLineBehavior } from '../../core/records/settingsRecords';

/** The two ways of handling a product added again, each with the sentence that explains it. */
export const repeatedProductLineChoices: readonly { value: RepeatedProductLineBehavior; label: string; explanation: string }[] = [
  {
    value: 'merge',
    label: 'Usar el comportamiento normal existente',
    explanation: 'Sumar unidades a la línea existente; no mezcla listas de precios.',
  },
  {
    value: 'separate',
    label: 'Crear una nueva línea cada vez',
    explanation: 'Conserva separadas la cantidad, el descuento y la lista de precios de cada línea.',
  },
];
