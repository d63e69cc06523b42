// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import type { AssistantAnswer } from './assistantRecords';
import { consultTendralPosTool } from './consultTendralPosTool';

const needsQuestion = JSON.stringify({ error: 'La herramienta necesita una pregunta concreta.' });

describe('the consult_tendral_pos tool', () => {
  it.each<[string, unknown]>([
    ['a blank question', { question: '  ' }],
    ['a question that is not a text', { question: 42 }],
    ['no question', {}],
    ['no parameters', undefined],
  ])('%s answers the error without asking', async (_case, parameters) => {
    const lookup = vi.fn();
    await expect(consultTendralPosTool(lookup)(parameters)).resolves.toBe(needsQuestion);
    expect(lookup).not.toHaveBeenCalled();
  });

  it('asks the trimmed question and answers the fields the agent reads, with their defaults, in order', async () => {
    const lookup = vi.fn(async (): Promise<AssistantAnswer> => ({
      answer: 'Hoy vendiste $50.000.',
      as_of: '2026-03-10T15:00:00Z',
      limitations: [],
      mode: 'tenant_business',
      outcome: 'answered',
      ai: { status: 'generated' },
      preview: true,
    }));
    const reply = await consultTendralPosTool(lookup)({ question: '  ¿Cuánto vendí hoy? ' });

    expect(lookup).toHaveBeenCalledWith('¿Cuánto vendí hoy?');
    expect(reply).toBe(
      JSON.stringify({
        analysis_depth: 'factual',
        answer: 'Hoy vendiste $50.000.',
        as_of: '2026-03-10T15:00:00Z',
        facts: [],
        limitations: [],
        mode: 'tenant_business',
        outcome: 'answered',
        pos_version: null,
        version_status: null,
        recommendations: [],
        response_strategy: 'direct',
      }),
    );
  });

  it('passes the fields the answer has, the knowledge release among them', async () => {
    const answer: AssistantAnswer = {
      analysis_depth: 'deep',
      answer: 'Abre la caja desde Caja.',
      as_of: '2026-03-10',
      facts: [{ label: 'ventas', value: 3 }],
      knowledge_release: '2026.03',
      limitations: 'ninguna',
      mode: 'product_knowledge',
      outcome: 'answered',
      pos_version: '0.27.93',
      version_status: 'current',
      recommendations: ['Cuenta el efectivo'],
      response_strategy: 'advisor_synthesis',
    };
    const reply = JSON.parse(await consultTendralPosTool(async () => answer)({ question: 'caja' })) as object;
    expect(Object.keys(reply)).toEqual([
      'analysis_depth',
      'answer',
      'as_of',
      'facts',
      'knowledge_release',
      'limitations',
      'mode',
      'outcome',
      'pos_version',
      'version_status',
      'recommendations',
      'response_strategy',
    ]);
    expect(reply).toEqual(answer);
  });

  it.each([
    [new Error('Tu usuario no tiene acceso a esa información.'), 'Tu usuario no tiene acceso a esa información.'],
    [new Error(''), 'No se pudo consultar Tendral POS.'],
    ['not an error', 'No se pudo consultar Tendral POS.'],
  ])('a failing lookup answers its message (%j)', async (failure, message) => {
    const reply = await consultTendralPosTool(() => Promise.reject(failure))({ question: 'ventas' });
    expect(reply).toBe(JSON.stringify({ error: message }));
  });
});
