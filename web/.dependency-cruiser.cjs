// Import boundaries between the folders of the web application, checked by
// `npm run lint` (and, on a small fixture tree, by lint/boundaries.test.ts).
//  - core/ is the base: it imports nothing of a feature nor of app/.
//  - A feature imports core/, itself, and another feature only through that
//    feature's public entry (src/<feature>/index.ts); its tests may also use the
//    test data another feature lends through src/<feature>/index.testing.ts.
//  - app/ (the composition root) may import everything; nothing imports app/.
//  - No cycles, between files or between folders.
const features = 'selling|cash|inventory|purchasing|settings|reports|assistant';

/** @type {import('dependency-cruiser').IConfiguration} */
module.exports = {
  forbidden: [
    {
      name: 'core-imports-no-feature',
      comment: 'core/ is below every feature and the composition root.',
      severity: 'error',
      from: { path: '^src/core/' },
      to: { path: '^src/', pathNot: '^src/(core|test-support)/' },
    },
    {
      name: 'feature-through-public-entry',
      comment: 'Another feature is reached only through its index.ts.',
      severity: 'error',
      from: { path: `^src/(${features})/` },
      to: { path: `^src/(${features})/`, pathNot: [`^src/$1/`, `^src/(${features})/index(\\.testing)?\\.ts$`] },
    },
    {
      name: 'testing-entry-only-in-tests',
      comment: 'The test data a feature lends is for tests and their helpers, never for product code.',
      severity: 'error',
      from: { pathNot: ['\\.test(-d)?\\.tsx?$', '\\.testing\\.tsx?$'] },
      to: { path: `^src/(${features})/index\\.testing\\.ts$` },
    },
    {
      name: 'nothing-imports-app',
      comment: 'Only the entry point imports the composition root.',
      severity: 'error',
      from: { pathNot: '^src/(app/|main\\.tsx$)' },
      to: { path: '^src/app/' },
    },
    {
      name: 'test-support-only-in-tests',
      comment: 'Tests, and the fakes and fixtures beside a feature that only tests import (*.testing.ts), use it.',
      severity: 'error',
      from: { path: '^src/', pathNot: ['^src/test-support/', '\\.test(-d)?\\.tsx?$', '\\.testing\\.tsx?$'] },
      to: { path: '^src/test-support/' },
    },
    {
      name: 'no-folder-cycle',
      comment: 'Folders depend on each other in one direction only.',
      severity: 'error',
      scope: 'folder',
      from: {},
      to: { circular: true },
    },
    {
      name: 'no-file-cycle',
      severity: 'error',
      from: {},
      to: { circular: true },
    },
    {
      name: 'no-unresolvable',
      severity: 'error',
      from: {},
      to: { couldNotResolve: true },
    },
  ],
  options: {
    doNotFollow: { path: 'node_modules' },
    tsPreCompilationDeps: true,
    tsConfig: { fileName: 'tsconfig.json' },
    enhancedResolveOptions: { extensions: ['.ts', '.tsx', '.d.ts', '.js', '.mjs', '.json'], conditionNames: ['types', 'import', 'default'], exportsFields: ['exports'] },
  },
};
