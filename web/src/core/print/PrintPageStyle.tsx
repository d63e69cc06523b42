import { printPageRule, type PrintFormat } from './printFormat';

/** The page rule a printable document embeds; a label prints on the printer's page and embeds none. */
export function PrintPageStyle({ format }: { format: PrintFormat }) {
  if (format === 'label') return null;
  return <style>{`@media print{${printPageRule(format)}}`}</style>;
}
