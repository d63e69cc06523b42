import { expect, test } from '@playwright/test';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

test('a workbook reaches the browser as a download with its clean file name', async ({ page }) => {
  const folder = mkdtempSync(join(tmpdir(), 'tendral-download-'));
  try {
    await page.goto('/e2e/shared-ui/index.html?view=download');
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.getByRole('button', { name: 'Descargar libro' }).click(),
    ]);
    expect(download.suggestedFilename()).toBe('Ventas-por-dia-Bogota.xlsx');
    const file = join(folder, download.suggestedFilename());
    await download.saveAs(file);
    const listing = execFileSync('unzip', ['-t', file], { encoding: 'utf8' });
    expect(listing).toContain('No errors detected');
    expect(listing).toContain('xl/worksheets/sheet2.xml');
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
