// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { adjustmentLineFrom, formatSignedCop, openRequestFrom, wholePesosFromTyped } from '.';

describe('typed money', () => {
  it.each([
    { typed: '40000.6', pesos: 40_001 },
    { typed: '40000.5', pesos: 40_001 },
    { typed: '40000.4', pesos: 40_000 },
    { typed: '-5', pesos: 0 },
    { typed: '', pesos: 0 },
    { typed: 'abc', pesos: 0 },
    { typed: 'Infinity', pesos: 0 },
  ])('"$typed" reads as $pesos', ({ typed, pesos }) => {
    expect(wholePesosFromTyped(typed)).toBe(pesos);
  });

  it.each([
    { concept: ' Propina ', amount: '2500.5', line: { concept: 'Propina', amountCop: 2_501 } },
    { concept: 'Propina', amount: '0.4', line: null },
    { concept: ' a ', amount: '100', line: null },
    { concept: 'Propina', amount: '', line: null },
  ])('an extra line "$concept" of "$amount" is $line', ({ concept, amount, line }) => {
    expect(adjustmentLineFrom(concept, amount)).toEqual(line);
  });

  it.each([
    { amount: 0, text: '$\u00a00' },
    { amount: -0.2, text: '$\u00a00' },
    { amount: 1_000, text: '+$\u00a01.000' },
    { amount: -1_500_000, text: '\u2212$\u00a01.500.000' },
  ])('signs $amount as "$text"', ({ amount, text }) => {
    expect(formatSignedCop(amount)).toBe(text);
  });
});

describe('opening request', () => {
  it('sends all twelve keys, the trimmed names and no empty note', () => {
    const request = openRequestFrom({ branchId: 'b1', counts: { '50000': 2 }, responsibleName: '  Ana Ruiz ', openingNote: '   ' });
    expect(request).toMatchObject({ branchId: 'b1', registerName: 'Caja 1', responsibleName: 'Ana Ruiz' });
    expect(request).not.toHaveProperty('differenceNote');
    expect(Object.keys(request.counts)).toHaveLength(12);
    expect(request.counts['50000']).toBe(2);
    expect(openRequestFrom({ branchId: 'b1', branchName: 'Sede Centro', counts: {}, responsibleName: 'Ana', openingNote: ' faltan 5 mil ' }))
      .toMatchObject({ registerName: 'Sede Centro', differenceNote: 'faltan 5 mil' });
  });
});
