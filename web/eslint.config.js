// Code rules of the web application. `npm run lint` runs them, then the import boundaries
// between folders (dependency-cruiser, .dependency-cruiser.cjs), the public entries
// (lint/checkPublicEntries.mjs) and unused files, exports and dependencies (knip, knip.jsonc).
import js from '@eslint/js';
import { defineConfig } from 'eslint/config';
import reactHooks from 'eslint-plugin-react-hooks';
import globals from 'globals';
import tseslint from 'typescript-eslint';

export default defineConfig(
  { ignores: ['dist/', 'dist-e2e/', 'lint-fixtures/src/', 'playwright-report/', 'test-results/'] },
  {
    files: ['**/*.{ts,tsx}'],
    extends: [js.configs.recommended, tseslint.configs.recommended, reactHooks.configs.flat.recommended],
    languageOptions: { globals: { ...globals.browser, ...globals.node } },
    rules: {
      // A leading underscore marks a name kept on purpose, as the type check's unused-parameter rule does.
      '@typescript-eslint/no-unused-vars': [
        'error',
        { argsIgnorePattern: '^_', varsIgnorePattern: '^_', destructuredArrayIgnorePattern: '^_', ignoreRestSiblings: true },
      ],
      // Only matters to the React Compiler, which this build does not run.
      'react-hooks/incompatible-library': 'off',
    },
  },
  {
    // The desktop window's engine (JavaScriptCore with Debian's ICU) orders and spaces dates and
    // percentages unlike Chromium, so dates, times and numbers are written by the few helpers
    // that pick the engine's parts by type or use only what both engines write alike.
    files: ['src/**/*.{ts,tsx}'],
    ignores: ['src/core/dates/**', 'src/core/numbers/**', 'src/core/money/**', 'src/purchasing/logic/purchaseText.ts', '**/*.test.{ts,tsx}'],
    rules: {
      'no-restricted-syntax': [
        'error',
        {
          selector: "NewExpression[callee.object.name='Intl'][callee.property.name=/^(DateTimeFormat|NumberFormat|RelativeTimeFormat)$/]",
          message: 'Write dates with core/dates and numbers with core/numbers or core/money: the window formats them unlike Chromium.',
        },
        {
          selector: "CallExpression[callee.property.name=/^toLocale(Date|Time)?String$/]",
          message: 'Write dates with core/dates and numbers with core/numbers or core/money: the window formats them unlike Chromium.',
        },
      ],
    },
  },
  {
    // Playwright hands each fixture a `use` callback, which is not React's hook.
    files: ['e2e/support/**'],
    rules: { 'react-hooks/rules-of-hooks': 'off' },
  },
  {
    files: ['**/*.{js,mjs,cjs}'],
    extends: [js.configs.recommended],
    languageOptions: { globals: globals.node },
  },
);
