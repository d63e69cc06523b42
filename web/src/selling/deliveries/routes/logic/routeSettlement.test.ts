// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { OrderSettlement } from '../../records/deliveryOrder';
import { settlementTexts } from './routeSettlement';

describe('the "Cobro" texts per settlement', () => {
  it.each<[string, OrderSettlement | undefined, string[]]>([
    ['paid', { kind: 'paid', balanceCop: 0 }, ['Pagado', 'No cobrar']],
    ['credit', { kind: 'credit', balanceCop: 125_000 }, ['A crédito', 'Saldo $\u00a0125.000', 'No cobrar sin acuerdo.']],
    ['collect', { kind: 'collect', balanceCop: 48_500 }, ['Debe cobrar', '$\u00a048.500']],
    ['missing', undefined, ['Sin verificar', 'Actualiza antes de salir.']],
    ['unknown kind', { kind: 'barter', balanceCop: 1 } as unknown as OrderSettlement, ['Sin verificar', 'Actualiza antes de salir.']],
  ])('%s', (_case, settlement, texts) => expect(settlementTexts(settlement)).toEqual(texts));
});
