// Dates, money, quantities and percentages as a Colombian operator reads them, which the desktop
// window's engine (JavaScriptCore with Debian's ICU) must write as Chromium does. One table, run by
// the window suite (tests/e2e_desktop/webapp_engine_e2e.mjs) and by its Chromium twin
// (e2e/engineLocale.spec.ts): each runner opens "Inventario" and reads it with `readInventoryTexts`,
// makes `localeSale` and reads its letter with `readSaleLetterTexts`, and holds both to
// `engineLocaleCases`.
// The expected texts are written here by hand, from the calendar in Bogota, never through Intl:
// they are the reference both engines are held to.

/* global document -- the readers run in the page */

/** The sale both runners make as the demo owner: 1.5 kg of cheese with 2.5 % off the line. */
export const localeSale = {
  barcode: '7700000000024',
  productName: 'Queso campesino (kg)',
  quantity: '1.5',
  discountPercent: '2.5',
};

// Colombia keeps UTC-5 all year.
const bogotaOffsetMs = 5 * 3_600_000;
const dayMs = 86_400_000;
const abbreviatedMonths = ['ene', 'feb', 'mar', 'abr', 'may', 'jun', 'jul', 'ago', 'sept', 'oct', 'nov', 'dic'];
const twoDigits = (value) => String(value).padStart(2, '0');

function bogotaClock(instant) {
  const shifted = new Date(instant.getTime() - bogotaOffsetMs);
  return {
    year: shifted.getUTCFullYear(),
    month: shifted.getUTCMonth() + 1,
    day: shifted.getUTCDate(),
    hour: shifted.getUTCHours(),
    minute: shifted.getUTCMinutes(),
  };
}

/** The calendar date in Bogota, YYYY-MM-DD: the business date of every "today". */
export function bogotaDay(instant = new Date()) {
  const { year, month, day } = bogotaClock(instant);
  return `${year}-${twoDigits(month)}-${twoDigits(day)}`;
}

/** "16/12/2026": a YYYY-MM-DD date as the medium es-CO date. */
export function mediumDateText(isoDate) {
  const [year, month, day] = isoDate.split('-').map(Number);
  return `${day}/${twoDigits(month)}/${year}`;
}

/** "16/12/2026, 11:05 p. m.": an instant as the medium date and short time in Bogota. */
function mediumDateTimeText(instant) {
  const { year, month, day, hour, minute } = bogotaClock(instant);
  const clock = `${hour % 12 || 12}:${twoDigits(minute)} ${hour < 12 ? 'a. m.' : 'p. m.'}`;
  return `${mediumDateText(`${year}-${twoDigits(month)}-${twoDigits(day)}`)}, ${clock}`;
}

/** "02 de dic de 2026": the Bogota date some days before `today`, as the inventory ledger writes it. */
function ledgerDateText(today, daysBefore) {
  const date = new Date(Date.parse(`${today}T12:00:00Z`) - daysBefore * dayMs);
  return `${twoDigits(date.getUTCDate())} de ${abbreviatedMonths[date.getUTCMonth()]} de ${date.getUTCFullYear()}`;
}

// Run in the page (the window's WebDriver script or Playwright's evaluate), each answers null until
// its texts are drawn.

/** The texts of the open sale document in letter format. */
export function readSaleLetterTexts() {
  const letter = document.querySelector('dialog.document-preview-dialog[open] .print-document[data-format="letter"]');
  const line = letter ? [...letter.querySelectorAll('.print-lines-table tbody tr:first-child td')].map((cell) => cell.textContent) : [];
  if (line.length < 6) return null;
  return {
    saleNumber: letter.querySelector('.print-document-identity strong:nth-of-type(2)')?.textContent ?? null,
    saleMoment: letter.querySelector('.print-document-identity span')?.textContent ?? null,
    saleQuantity: line[1],
    saleUnitPrice: line[2],
    saleDiscount: line[3],
    saleTax: line[4],
    saleTotal: line[5],
  };
}

/** The texts of the inventory page on screen: its ledger and its product table (drawn only while shown). */
export function readInventoryTexts() {
  const inventory = document.querySelector('.workspace-panel-inventario:not([hidden])');
  const exit = inventory?.querySelector('button[aria-label="Abrir documento SAL-0001"]');
  const entry = inventory?.querySelector('button[aria-label="Abrir documento ENT-0001"]');
  const cable = inventory && [...inventory.querySelectorAll('tbody tr')].find((row) => row.textContent.includes('Cable eléctrico (metro)'));
  if (!exit || !entry || !cable) return null;
  const headers = [...inventory.querySelectorAll('thead tr:first-child th')].map((header) => header.textContent);
  const cell = (label) => cable.children[headers.indexOf(label)]?.textContent ?? null;
  return {
    exitDate: exit.children[2]?.textContent ?? null,
    exitUnits: exit.children[4]?.textContent ?? null,
    exitLine: exit.parentElement.querySelector('p')?.textContent ?? null,
    entryValue: entry.children[5]?.textContent ?? null,
    cableStock: cell('Exist.'),
    cableTax: cell('IVA'),
  };
}

// The table: each case, the field of the texts read it holds and the text it must be, given
// `today` (the Bogota date of the run) and `soldAt`, the sale's instant as the stand-in recorded
// it. SAL-0001 and ENT-0001 are the stand-in fixture's exit of 14 days ago and entry of 21 days ago.
export const engineLocaleCases = [
  { name: 'a date and time (the sale letter\'s)', field: 'saleMoment', expected: ({ soldAt }) => mediumDateTimeText(new Date(soldAt)) },
  { name: 'a quantity with decimals (the sale letter\'s line)', field: 'saleQuantity', expected: () => '1,5' },
  // A money text joins the "$" to its digits with a no-break space, so a narrow cell never parts them.
  { name: 'a money text (the sale letter\'s unit price)', field: 'saleUnitPrice', expected: () => '$\u00a05.000' },
  { name: 'a percentage with decimals (the sale letter\'s line discount)', field: 'saleDiscount', expected: () => '2,5%' },
  { name: 'a percentage (the sale letter\'s VAT of a remittance)', field: 'saleTax', expected: () => '0%' },
  // 7.500 less its 2,5 % in whole pesos.
  { name: 'a money text (the sale letter\'s line total)', field: 'saleTotal', expected: () => '$\u00a07.312' },
  { name: 'a date with a month name (the inventory ledger\'s)', field: 'exitDate', expected: ({ today }) => ledgerDateText(today, 14) },
  { name: 'a signed quantity with decimals (the ledger\'s exit)', field: 'exitUnits', expected: () => '−7,5' },
  { name: 'stock before and after with decimals (the ledger\'s line)', field: 'exitLine', expected: () => 'Queso campesino (kg): 14 → 12,5' },
  { name: 'a money text in millions (the ledger\'s entry)', field: 'entryValue', expected: () => '$\u00a01.102.400' },
  { name: 'a stock with decimals (the product table\'s)', field: 'cableStock', expected: () => '2,5' },
  { name: 'a percentage (the product table\'s VAT)', field: 'cableTax', expected: () => '19%' },
];

// A text as quoted in a failure, its spaces other than the plain one spelled out: a no-break space
// looks like a space.
const shown = (text) => JSON.stringify(text)?.replace(/[\u00a0\u2000-\u200b\u202f]/g, (space) => `\\u${space.charCodeAt(0).toString(16).padStart(4, '0')}`);

/** The cases whose text differs from the table's, each as "<case>: expected …, read …". */
export function localeMismatches(read, context) {
  return engineLocaleCases
    .map((item) => ({ item, want: item.expected(context), got: read[item.field] }))
    .filter(({ want, got }) => want !== got)
    .map(({ item, want, got }) => `${item.name}: expected ${shown(want)}, read ${shown(got)}`);
}
