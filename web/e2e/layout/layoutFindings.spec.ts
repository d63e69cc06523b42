import { expect, test } from '@playwright/test';
import { layoutFindings, type LayoutFinding } from '../support/layoutFindings.mjs';

// The sweep's checks on one small page per rule: each fault is found and named, and what the kit
// does on purpose (an ellipsed name with its whole text as title, a styled control) is not.

const kit = `<style>
  :root { --font-text: 'Plus Jakarta Sans', sans-serif; --font-heading: 'Sora', sans-serif; --font-mono: monospace; font-family: var(--font-text); }
  body { margin: 0; }
  input, select, textarea, button { font: inherit; border: 1px solid #ccc; border-radius: 8px; padding: 4px 8px; background: #fff; appearance: none; }
</style>`;

const cases: { name: string; body: string; expected: Partial<LayoutFinding>[] }[] = [
  { name: 'a styled form that fits', body: '<form style="width: 400px"><input id="name" value="Ana"><button>Guardar</button></form>', expected: [] },
  {
    name: 'a row of fields wider than its card',
    body: '<div id="card" style="width: 200px; display: flex"><input id="wide" style="width: 300px; flex: none"></div>',
    expected: [{ kind: 'overflow', selector: 'div#card > input#wide' }],
  },
  {
    name: 'a label cut by its box without a title',
    body: '<span id="cut" style="display: block; width: 60px; overflow: hidden; text-overflow: ellipsis; white-space: nowrap">Registrada en bodega</span>',
    expected: [{ kind: 'clipped', selector: 'span#cut', text: 'Registrada en bodega' }],
  },
  {
    name: 'a long name ellipsed on purpose, its whole text as title',
    body: '<span title="Lácteos La Pradera S.A.S." style="display: block; width: 60px; overflow: hidden; text-overflow: ellipsis; white-space: nowrap">Lácteos La Pradera S.A.S.</span>',
    expected: [],
  },
  {
    name: 'a control in the browser\'s own type',
    body: '<select id="plain" style="font-family: Arial"><option>Sede Centro</option></select>',
    expected: [{ kind: 'unstyled', selector: 'select#plain' }],
  },
  {
    name: 'a field the kit left as the engine draws it',
    body: '<input id="bare" style="all: revert; font: inherit" value="17/12/2026">',
    expected: [{ kind: 'unstyled', selector: 'input#bare' }],
  },
  {
    name: 'a button over a field',
    body: '<div style="position: relative; width: 300px"><input id="search" style="width: 200px"><button id="over" style="position: absolute; left: 150px; top: 0">Agregar</button></div>',
    expected: [{ kind: 'overlap', selector: 'div > input#search' }],
  },
];

for (const { name, body, expected } of cases) {
  test(name, async ({ page }) => {
    await page.setViewportSize({ width: 800, height: 600 });
    await page.setContent(`<!doctype html><html><head>${kit}</head><body>${body}</body></html>`);
    const findings = await page.evaluate(layoutFindings, {});
    expect(findings).toEqual(expected.map((finding) => expect.objectContaining(finding)));
  });
}
