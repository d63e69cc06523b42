// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { saveProblem, type SaveCheckInput } from './correctionChecks';

const methods = [
  { id: 'pm-cash', name: 'Efectivo' },
  { id: 'pm-transfer', name: 'Transferencia' },
];
const sound: SaveCheckInput = {
  replacementReady: true,
  payments: [
    { paymentMethodId: 'pm-cash', amountCop: 6_000 },
    { paymentMethodId: 'pm-transfer', amountCop: 4_000 },
  ],
  totalCop: 10_000,
  methods,
  note: 'Cliente cambió el pedido',
};
const mismatch = 'Los medios de pago deben sumar exactamente el nuevo total.';

describe('what stops a correction from being saved', () => {
  it.each<[string, Partial<SaveCheckInput>, string | null]>([
    ['nothing, when all holds', {}, null],
    // The replacement comes first: its message names what is missing even when the rest is wrong too.
    ['a replacement not ready', { replacementReady: false, note: '' }, 'Elige cómo devolver el dinero recibido y confirma el reemplazo. Los cierres anteriores no se modificarán.'],
    ['no payment', { payments: [] }, mismatch],
    ['payments one peso short', { totalCop: 10_001 }, mismatch],
    ['a method the correction does not offer', { methods: [methods[0]!] }, mismatch],
    [
      'a zero entry beside one that pays all',
      { payments: [{ paymentMethodId: 'pm-cash', amountCop: 10_000 }, { paymentMethodId: 'pm-transfer', amountCop: 0 }] },
      mismatch,
    ],
    ['a note of seven characters once trimmed', { note: '  1234567  ' }, 'Escribe una nota interna de al menos 8 caracteres.'],
    ['a note of eight characters', { note: ' 12345678 ' }, null],
  ])('%s', (_case, change, message) => {
    expect(saveProblem({ ...sound, ...change })).toBe(message);
  });
});
