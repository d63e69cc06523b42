import { describe, expect, it } from 'vitest';
import type { FlowSurroundings } from './flowState';
import { flowHarness, settle } from './flowTestHarness.testing';

async function answered() {
  const flow = flowHarness();
  await flow.ask('¿Cuánta cartera vencida tengo?');
  return flow;
}

describe('ratings', () => {
  it('a thumbs-up is sent once, rates the message and thanks', async () => {
    const flow = await answered();
    flow.controller.rate(3);
    flow.controller.rate(3);
    await settle();
    flow.controller.rate(3);
    await settle();
    expect(flow.services.sendAssistantFeedback).toHaveBeenCalledTimes(1);
    expect(flow.services.sendAssistantFeedback).toHaveBeenCalledWith({
      tenantId: 'tenant-1',
      kind: 'helpful',
      module: 'Reporte de ventas',
      page: 'reporte-ventas',
    });
    expect(flow.state()).toMatchObject({ ratings: { 3: 'helpful' }, feedbackStatus: 'Gracias. Tu calificación quedó registrada.', feedbackSending: false });
  });

  it.each<[string, Error, string]>([
    ['its text', new Error('Hay muchas solicitudes. Espera un momento e intenta de nuevo.'), 'Hay muchas solicitudes. Espera un momento e intenta de nuevo.'],
    ['the general text', new Error(''), 'No pude registrar la calificación. Intenta nuevamente.'],
  ])('a failing rating shows %s and leaves the message unrated', async (_case, failure, status) => {
    const flow = await answered();
    flow.services.sendAssistantFeedback.mockRejectedValue(failure);
    flow.controller.rate(3);
    await settle();
    expect(flow.state()).toMatchObject({ ratings: {}, feedbackStatus: status });
  });

  it.each<[string, FlowSurroundings, { module: string; page: string }]>([
    ['the module first', { tenantId: 't', module: 'ventas', pageContext: { page_id: 'facturacion', page_label: 'Facturación' } }, { module: 'ventas', page: 'facturacion' }],
    ['then the page label', { tenantId: 't', module: null, pageContext: { page_id: 'cartera', page_label: 'Cartera' } }, { module: 'Cartera', page: 'cartera' }],
    ['then the page id', { tenantId: 't', module: null, pageContext: { page_id: 'cartera', page_label: '' } }, { module: 'cartera', page: 'cartera' }],
    ['else the assistant and the window path', { tenantId: 't', module: null, pageContext: null }, { module: 'tendral-ai', page: '/app' }],
  ])('feedback names %s', async (_case, surroundings, place) => {
    const flow = await answered();
    flow.controller.setSurroundings(surroundings);
    flow.controller.rate(3);
    await settle();
    expect(flow.services.sendAssistantFeedback).toHaveBeenCalledWith(expect.objectContaining(place));
  });
});

describe('the problem report', () => {
  it.each<[string, { incident_id?: string }, string]>([
    ['with an incident code', { incident_id: '9f8e7d6c-5b4a-4321-8765-43210fedcba9' }, 'Listo. Registré el problema para revisión y corrección. Código: 9f8e7d6c.'],
    ['without one', {}, 'Listo. Tu comentario quedó registrado.'],
  ])('a thumbs-down report is sent once and rates the message (%s)', async (_case, result, status) => {
    const flow = await answered();
    flow.services.sendAssistantFeedback.mockResolvedValue(result);
    flow.controller.openReport({ kind: 'not_helpful', messageId: 3 });
    flow.controller.setReportScope('product_general');
    flow.controller.setReportText('  Faltó el cliente que más debe.  ');
    flow.controller.sendReport();
    flow.controller.sendReport();
    await settle();
    expect(flow.services.sendAssistantFeedback).toHaveBeenCalledTimes(1);
    expect(flow.services.sendAssistantFeedback).toHaveBeenCalledWith({
      tenantId: 'tenant-1',
      kind: 'not_helpful',
      description: 'Faltó el cliente que más debe.',
      scope: 'product_general',
      module: 'Reporte de ventas',
      page: 'reporte-ventas',
    });
    expect(flow.state()).toMatchObject({ ratings: { 3: 'not_helpful' }, reportTarget: null, feedbackStatus: status });
  });

  it('a bug report rates nothing; opening clears the text, the status and the scope', async () => {
    const flow = await answered();
    flow.controller.openReport({ kind: 'bug' });
    flow.controller.setReportScope('product_general');
    flow.controller.setReportText('No guarda.');
    flow.controller.closeReport();
    flow.controller.openReport({ kind: 'bug' });
    expect(flow.state()).toMatchObject({ reportText: '', reportScope: 'tenant_specific', feedbackStatus: '' });
    flow.controller.setReportText('No guarda la compra.');
    flow.controller.sendReport();
    await settle();
    expect(flow.services.sendAssistantFeedback).toHaveBeenCalledWith(expect.objectContaining({ kind: 'bug', scope: 'tenant_specific' }));
    expect(flow.state().ratings).toEqual({});
  });

  it('needs three characters after trimming', async () => {
    const flow = await answered();
    flow.controller.openReport({ kind: 'bug' });
    flow.controller.setReportText('  ab  ');
    flow.controller.sendReport();
    await settle();
    expect(flow.services.sendAssistantFeedback).not.toHaveBeenCalled();
  });

  it.each<[string, Error, string]>([
    ['its text', new Error('Tu sesión venció. Vuelve a iniciar sesión.'), 'Tu sesión venció. Vuelve a iniciar sesión.'],
    ['the general text', new Error(''), 'No pude registrar el reporte. Intenta nuevamente.'],
  ])('a failing report keeps the form and shows %s', async (_case, failure, status) => {
    const flow = await answered();
    flow.services.sendAssistantFeedback.mockRejectedValue(failure);
    flow.controller.openReport({ kind: 'not_helpful', messageId: 3 });
    flow.controller.setReportText('Faltó algo.');
    flow.controller.sendReport();
    await settle();
    expect(flow.state()).toMatchObject({ reportTarget: { kind: 'not_helpful', messageId: 3 }, reportText: 'Faltó algo.', feedbackStatus: status, ratings: {} });
  });
});
