// Which names of each feature's public entry (src/<feature>/index.ts) another subsystem
// (core, app or another feature) imports. An entry holds only those names, and a feature
// reaches its own files directly, never through its entry.
import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import ts from 'typescript';

const notFeatures = new Set(['core', 'app', 'test-support']);
const sourceFile = /\.tsx?$/;

function sourceFilesUnder(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) return sourceFilesUnder(path);
    return sourceFile.test(name) && !name.endsWith('.d.ts') ? [path] : [];
  });
}

function resolveImport(fromFile, specifier) {
  if (!specifier.startsWith('.')) return undefined;
  const base = resolve(dirname(fromFile), specifier);
  return [base, `${base}.ts`, `${base}.tsx`, join(base, 'index.ts'), join(base, 'index.tsx')].find(
    (candidate) => existsSync(candidate) && statSync(candidate).isFile(),
  );
}

function parse(file) {
  return ts.createSourceFile(file, readFileSync(file, 'utf8'), ts.ScriptTarget.Latest, false);
}

/** The names a file exports, or `undefined` when it re-exports a whole module (`export *`). */
function exportedNames(file) {
  const names = [];
  const source = parse(file);
  for (const statement of source.statements) {
    if (ts.isExportDeclaration(statement)) {
      if (!statement.exportClause) return undefined;
      if (ts.isNamedExports(statement.exportClause)) names.push(...statement.exportClause.elements.map((element) => element.name.text));
      else names.push(statement.exportClause.name.text);
    } else if (ts.canHaveModifiers(statement) && ts.getModifiers(statement)?.some((modifier) => modifier.kind === ts.SyntaxKind.ExportKeyword)) {
      if (ts.isVariableStatement(statement)) names.push(...statement.declarationList.declarations.map((declaration) => declaration.name.getText(source)));
      else if (statement.name) names.push(statement.name.text);
    }
  }
  return names;
}

/** Each module a file imports or re-exports from, with the names it takes (`'*'` for all of them). */
function importsOf(file) {
  const taken = [];
  for (const statement of parse(file).statements) {
    if (!(ts.isImportDeclaration(statement) || ts.isExportDeclaration(statement))) continue;
    if (!statement.moduleSpecifier || !ts.isStringLiteral(statement.moduleSpecifier)) continue;
    const target = resolveImport(file, statement.moduleSpecifier.text);
    if (target === undefined) continue;
    const names = [];
    if (ts.isImportDeclaration(statement)) {
      const clause = statement.importClause;
      if (clause?.name) names.push('default');
      const bindings = clause?.namedBindings;
      if (bindings && ts.isNamespaceImport(bindings)) names.push('*');
      if (bindings && ts.isNamedImports(bindings)) names.push(...bindings.elements.map((element) => (element.propertyName ?? element.name).text));
    } else if (!statement.exportClause || ts.isNamespaceExport(statement.exportClause)) {
      names.push('*');
    } else {
      names.push(...statement.exportClause.elements.map((element) => (element.propertyName ?? element.name).text));
    }
    taken.push({ target, names });
  }
  return taken;
}

/** The problems of the public entries under `srcRoot`, as readable lines, in path order. */
export function publicEntryProblems(srcRoot) {
  const root = resolve(srcRoot);
  const subsystemOf = (file) => relative(root, file).split('/')[0];
  const entries = new Map();
  for (const folder of readdirSync(root)) {
    const entry = join(root, folder, 'index.ts');
    if (!notFeatures.has(folder) && existsSync(entry)) entries.set(entry, { feature: folder, used: new Set() });
  }
  const problems = [];
  for (const file of sourceFilesUnder(root)) {
    for (const { target, names } of importsOf(file)) {
      const entry = entries.get(target);
      if (entry === undefined || file === target) continue;
      if (subsystemOf(file) === entry.feature) {
        problems.push(`${relative(root, file)} imports its own feature through ${relative(root, target)}`);
      } else {
        for (const name of names) entry.used.add(name);
      }
    }
  }
  for (const [entry, { used }] of entries) {
    const names = exportedNames(entry);
    if (names === undefined) {
      problems.push(`${relative(root, entry)} re-exports a whole module; name what other subsystems use`);
      continue;
    }
    if (used.has('*')) continue;
    for (const name of names.filter((name) => !used.has(name))) {
      problems.push(`${relative(root, entry)} exports ${name}, which no other subsystem imports`);
    }
  }
  return problems.sort();
}
