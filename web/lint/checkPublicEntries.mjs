// Fails when a public entry exports a name no other subsystem imports, or a feature imports
// itself through its entry; `npm run lint` runs it over src/.
import { fileURLToPath } from 'node:url';
import { publicEntryProblems } from './publicEntryUse.mjs';

const problems = publicEntryProblems(fileURLToPath(new URL('../src', import.meta.url)));
for (const problem of problems) console.error(problem);
process.exitCode = problems.length > 0 ? 1 : 0;
