import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

// Comma-separated, double quotes, UTF-8, raw values or as shown, every sheet to its own file.
const csvFilter = (asShown: boolean) => `csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,${asShown},false,false,-1`;

/**
 * Opens a workbook file with headless LibreOffice, as an operator's spreadsheet program would,
 * and answers the CSV text of each sheet by the sheet's file-name form (LibreOffice names each
 * file "<workbook>-<sheet>.csv"): raw values, or with `asShown` each cell's formatted text. Its own
 * profile folder inside `folder` keeps runs apart.
 */
export function sheetsAsLibreOfficeReadsThem(workbookPath: string, folder: string, { asShown = false } = {}): Map<string, string> {
  const profile = pathToFileURL(join(folder, 'profile')).href;
  execFileSync('libreoffice', [`-env:UserInstallation=${profile}`, '--headless', '--convert-to', csvFilter(asShown), '--outdir', folder, workbookPath], {
    stdio: 'pipe',
    timeout: 170_000,
  });
  const prefix = `${workbookPath.split('/').pop()!.replace(/\.xlsx$/, '')}-`;
  const sheets = new Map<string, string>();
  for (const file of readdirSync(folder).filter((name) => name.startsWith(prefix) && name.endsWith('.csv')).sort()) {
    sheets.set(file.slice(prefix.length, -'.csv'.length), readFileSync(join(folder, file), 'utf8'));
  }
  return sheets;
}
