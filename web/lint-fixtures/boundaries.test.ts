// @vitest-environment node
// The boundary rules of `npm run lint`, run on a small source tree (src/ next
// to this file) that holds allowed imports of every kind and a few forbidden ones.
import { fileURLToPath } from 'node:url';
import { cruise, type ICruiseResult } from 'dependency-cruiser';
import extractDepcruiseOptions from 'dependency-cruiser/config-utl/extract-depcruise-options';

const fixtureRoot = fileURLToPath(new URL('.', import.meta.url));
const configFile = fileURLToPath(new URL('../.dependency-cruiser.cjs', import.meta.url));

let violations: string[] = [];

beforeAll(async () => {
  const options = await extractDepcruiseOptions(configFile);
  const { output } = await cruise(['src'], { ...options, baseDir: fixtureRoot });
  violations = (output as ICruiseResult).summary.violations.map(
    (violation) => `${violation.rule.name}: ${violation.from} -> ${violation.to}`,
  );
});

const rejected = [
  ['a feature importing an inner file of another feature', 'feature-through-public-entry: src/selling/SalePage.ts -> src/cash/CashPage.ts'],
  ['core importing a feature', 'core-imports-no-feature: src/core/workspace/featureLeak.ts -> src/selling/index.ts'],
  ['core importing the composition root', 'core-imports-no-feature: src/core/theme/usesApp.ts -> src/app/pageTable.ts'],
  ['core importing the composition root', 'nothing-imports-app: src/core/theme/usesApp.ts -> src/app/pageTable.ts'],
  ['a feature importing the composition root', 'nothing-imports-app: src/reports/usesApp.ts -> src/app/pageTable.ts'],
  ['a folder cycle without a file cycle', 'no-folder-cycle: src/core/workspace -> src/core/sidebar'],
  ['a folder cycle without a file cycle', 'no-folder-cycle: src/core/sidebar -> src/core/workspace'],
  ['test helpers in product code', 'test-support-only-in-tests: src/core/money/usesFake.ts -> src/test-support/fakeClock.ts'],
  ["another feature's test data in product code", 'testing-entry-only-in-tests: src/selling/usesCashFixture.ts -> src/cash/index.testing.ts'],
] as const;

test.each(rejected)('rejects %s', (_case, violation) => {
  expect(violations).toContain(violation);
});

// Features through their entries, a feature's own files, core from features
// and app/, app/ importing features, test helpers in tests, another feature's
// test data in tests and their helpers: all accepted.
test('accepts every other import of the fixture', () => {
  expect([...violations].sort()).toEqual(rejected.map(([, violation]) => violation).sort());
});
