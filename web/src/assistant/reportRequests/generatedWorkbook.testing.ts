// Reads a generated report's workbook back from its bytes, cell by cell, as a spreadsheet would see it.
import { readStoredZip } from '../../core/spreadsheet/zipReader.testing';
import type { GeneratedReport } from './reportRequestRecords';

export type ReadCell = string | number | null;

export interface ReadSheet {
  name: string;
  widths: number[];
  rows: ReadCell[][];
}

const unescape = (text: string) =>
  text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&amp;/g, '&');

function readCell(xml: string): ReadCell {
  const text = /<t xml:space="preserve">(.*?)<\/t>/.exec(xml);
  if (text) return unescape(text[1]);
  const value = /<v>(.*?)<\/v>/.exec(xml);
  return value ? Number(value[1]) : null;
}

export async function readGeneratedWorkbook(report: GeneratedReport): Promise<ReadSheet[]> {
  const { entries } = readStoredZip(new Uint8Array(await report.blob.arrayBuffer()));
  const part = (path: string) => new TextDecoder().decode(entries.find((entry) => entry.path === path)!.data);
  const names = [...part('xl/workbook.xml').matchAll(/<sheet name="([^"]*)"/g)].map((match) => unescape(match[1]));
  return names.map((name, index) => {
    const xml = part(`xl/worksheets/sheet${index + 1}.xml`);
    return {
      name,
      widths: [...xml.matchAll(/<col [^>]*width="([\d.]+)"/g)].map((match) => Number(match[1])),
      rows: [...xml.matchAll(/<row r="\d+">(.*?)<\/row>/g)].map((row) =>
        [...row[1].matchAll(/<c [^>]*?(?:\/>|>(.*?)<\/c>)/g)].map((cell) => readCell(cell[1] ?? '')),
      ),
    };
  });
}
