import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { read, utils } from 'xlsx';
import { expect, test } from '../support/signedIn';
import { demoUser, standin } from '../support/standin';
import { PortfolioPage } from './portfolioPage';
import { scratchFolder } from '../support/scratchFolder';
import { dateFieldText } from '../support/dateFieldText';

// The portfolio workbook of the month so far, downloaded and read back.

const folder = scratchFolder('tendral-portfolio-book-');

test('"↓ Descargar Excel" downloads the portfolio of the chosen period with its four sheets', async ({ page, signedIn }) => {
  await standin.reset();
  await signedIn(demoUser);
  const portfolio = await PortfolioPage.open(page);
  const bogotaDay = (daysAgo: number) => new Intl.DateTimeFormat('en-CA', { timeZone: 'America/Bogota' }).format(Date.now() - daysAgo * 86_400_000);
  const today = bogotaDay(0);
  const bar = portfolio.panel.getByRole('region', { name: 'Periodo del informe de cartera' });
  await expect(bar.getByLabel('Desde')).toHaveValue(dateFieldText(`${today.slice(0, 8)}01`));
  await expect(bar.getByLabel('Hasta')).toHaveValue(dateFieldText(today));
  // A period that holds every seeded invoice and payment: the sheets list what was issued or paid in it.
  const from = bogotaDay(365);
  await bar.getByLabel('Desde').fill(from);

  const [download] = await Promise.all([page.waitForEvent('download'), bar.getByRole('button', { name: '↓ Descargar Excel' }).click()]);
  expect(download.suggestedFilename()).toBe(`reporte-cartera-${from}-${today}.xlsx`);
  const file = join(folder(), download.suggestedFilename());
  await download.saveAs(file);
  const book = read(readFileSync(file));
  expect(book.SheetNames).toEqual(['Resumen', 'Cartera', 'Abonos', 'Comportamiento']);
  const cells = (sheet: string) => JSON.stringify(utils.sheet_to_json<unknown[]>(book.Sheets[sheet]!, { header: 1 }));
  for (const saleNumber of ['R-000101', 'R-000102', 'R-000103']) expect(cells('Cartera')).toContain(saleNumber);
  expect(cells('Cartera')).toContain('Lucía Restrepo');
  expect(cells('Abonos')).toContain('RC-000001');
  expect(cells('Comportamiento')).toContain('Andrés Mejía');
});
