// Reads a Spanish question as a request for a downloadable report, or not. Pure: no request, no storage.
import { foldQuestion, holdsAny, wordPattern } from './foldedText';
import { reportDateRange } from './reportDateRange';
import { reportKindFor } from './reportKindFor';
import { needsModuleMessage, type ReportRequest } from './reportRequestRecords';

const comparisonWords = ['compara*', 'versus', 'vs'].map(wordPattern);
// A comparison that still asks for a file is a report.
const fileWords = ['excel', 'descarg*', 'export*', 'archivo'].map(wordPattern);
const triggerWords = ['reporte', 'reportes', 'informe', 'informes', 'excel', 'archivo', 'descargar', 'descarga'].map(wordPattern);

export function ReportRecognizer(question: string, now: Date): ReportRequest {
  const folded = foldQuestion(question);
  if (holdsAny(folded, comparisonWords) && !holdsAny(folded, fileWords)) return { kind: 'not_report' };
  if (!holdsAny(folded, triggerWords)) return { kind: 'not_report' };
  const kind = reportKindFor(folded);
  if (kind === undefined) return { kind: 'needs_module', message: needsModuleMessage };
  return { kind: 'ready', request: { kind, ...reportDateRange(folded, now) } };
}
