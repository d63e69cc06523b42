// The report records that other features' tests build on, worked out by hand in the fixtures.
export {
  fixtureGroups,
  fixtureMovements,
  fixturePortfolio,
  fixturePriceLists,
  fixtureProducts,
  fixtureSales,
  remittanceSale,
} from './reportFixtures.testing';
