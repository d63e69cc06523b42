import { randomUUID } from 'node:crypto';
import { HttpError } from '../../http/httpIo.mjs';
import { isReadyForTestSet } from './dianActivation.mjs';

// The authority's enablement environment as the stand-in plays it: a run of
// the required invoices and notes, of which each poll accepts a few more.

const acceptedPerAdvance = 10;

export function startTestSet(dian) {
  if (!isReadyForTestSet(dian.activation)) {
    throw new HttpError(409, 'La configuración DIAN todavía no está lista para el TestSet. Completa los pasos pendientes.');
  }
  if (dian.run?.status === 'running') return { run: structuredClone(dian.run), notice: 'El TestSet sigue en curso en DIAN.' };
  const { testRequiredInvoices, testRequiredCreditNotes, testRequiredDebitNotes } = dian.activation.fields;
  const now = new Date().toISOString();
  dian.run = {
    id: randomUUID(),
    status: 'running',
    acceptedDocuments: 0,
    totalDocuments: testRequiredInvoices + testRequiredCreditNotes + testRequiredDebitNotes,
    rejectedDocuments: 0,
    lastError: null,
    startedAt: now,
    updatedAt: now,
  };
  return { run: structuredClone(dian.run), notice: 'Enviamos el TestSet al ambiente de habilitación de DIAN.' };
}

export function advanceTestSet(dian) {
  const run = dian.run;
  if (run?.status !== 'running') throw new HttpError(409, 'No hay un TestSet en curso. Inícialo de nuevo.');
  run.acceptedDocuments = Math.min(run.totalDocuments, run.acceptedDocuments + acceptedPerAdvance);
  run.updatedAt = new Date().toISOString();
  if (run.acceptedDocuments === run.totalDocuments) {
    run.status = 'accepted';
    dian.numbering.habilitationAccepted = true;
    return { run: structuredClone(run), notice: 'DIAN aceptó el TestSet de esta empresa.' };
  }
  return { run: structuredClone(run), notice: `DIAN lleva ${run.acceptedDocuments} de ${run.totalDocuments} documentos aceptados.` };
}
