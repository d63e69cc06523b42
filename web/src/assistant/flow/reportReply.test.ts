import { describe, expect, it, vi } from 'vitest';
import type { TaskId } from '../../core/workspace/workspaceTasks';
import { fakeReportReads } from '../reportRequests/assistantReportFakes.testing';
import { reportReply } from './reportReply';

const now = new Date('2026-03-10T15:00:00Z');
/** An operator who sees the portfolio but neither the sales report nor purchasing. */
const portfolioOnly = (taskId: TaskId) => taskId === 'cartera';

describe('reports only for the tasks the operator is offered', () => {
  it.each<[string, string]>([
    ['the sales report', 'reporte de ventas de ayer en excel'],
    ['the purchases report', 'reporte de compras'],
    ['supplier performance', 'informe de desempeño de proveedores'],
  ])('%s is refused with no read at all', async (_case, question) => {
    const reads = fakeReportReads();
    const isTaskOffered = vi.fn(portfolioOnly);
    await expect(reportReply(question, 'tenant-1', reads, isTaskOffered, now)).rejects.toThrow(
      'Tu usuario no tiene acceso a esa información.',
    );
    for (const read of Object.values(reads)) expect(read).not.toHaveBeenCalled();
  });

  it('an offered report is built from its read', async () => {
    const reads = fakeReportReads();
    const reply = await reportReply('reporte de cartera', 'tenant-1', reads, portfolioOnly, now);
    expect(reply).toMatchObject({ kind: 'generated', fileName: 'reporte-cartera-2026-03-01-2026-03-10.xlsx' });
    expect(reads.loadPortfolio).toHaveBeenCalledWith('tenant-1');
  });

  it.each<[string, string, string]>([
    ['a question that is no report', '¿Cómo van mis ventas?', 'not_report'],
    ['a report of no kind', 'reporte de devoluciones', 'needs_module'],
  ])('%s needs no access', async (_case, question, kind) => {
    const isTaskOffered = vi.fn(() => false);
    const reply = await reportReply(question, 'tenant-1', fakeReportReads(), isTaskOffered, now);
    expect(reply.kind).toBe(kind);
    expect(isTaskOffered).not.toHaveBeenCalled();
  });
});
