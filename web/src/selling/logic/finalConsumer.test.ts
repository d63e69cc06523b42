import { isFinalConsumer } from './finalConsumer';

describe('isFinalConsumer', () => {
  it.each([
    ['Consumidor final', '', true],
    ['  CONSUMIDOR   FINAL ', '', true],
    ['Consumidor Fínal', '', true],
    ['Consumidor\tfinal', '', true],
    ['Tienda del barrio', '222.222.222.222', true],
    ['Tienda del barrio', '222222222222', true],
    ['Consumidor finales', '', false],
    ['Lucía Restrepo', '1020304050', false],
    ['Lucía Restrepo', '2222222222223', false],
  ])('%j with document %j → %s', (name, documentNumber, expected) => {
    expect(isFinalConsumer({ name, documentNumber })).toBe(expected);
  });
});
