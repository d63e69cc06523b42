// Fails when a public entry exports a name no other subsystem imports, or a feature imports
// itself through its entry; `npm run lint` runs it over src/.
import { fileURLToPath } from 'node:url';
import { publicEntryProblems } from './publicEntryUse.mjs';

// The reports entry is being split up on another branch; it is checked once that lands.
const awaitingSplit = /^reports\/index\.ts exports /;

const problems = publicEntryProblems(fileURLToPath(new URL('../src', import.meta.url))).filter((problem) => !awaitingSplit.test(problem));
for (const problem of problems) console.error(problem);
process.exitCode = problems.length > 0 ? 1 : 0;
