import { describe, expect, it } from 'vitest';
import { QuestionHistory } from './QuestionHistory';

describe('the previous question', () => {
  it.each<[string, string[], string | null]>([
    ['none before the first', ['¿Cuánto vendí hoy?'], null],
    ['the question before a new one', ['¿Cuánto vendí hoy?', '¿Cuánta cartera vencida tengo?'], '¿Cuánto vendí hoy?'],
    ['the standalone one a follow-up leans on', ['¿Cuánto vendí hoy?', '¿y ayer?'], '¿Cuánto vendí hoy?'],
    ['still that one after two follow-ups', ['¿Cuánto vendí hoy?', '¿y ayer?', 'pero sin contar devoluciones'], '¿Cuánto vendí hoy?'],
  ])('is %s', (_case, questions, previous) => {
    const history = new QuestionHistory();
    for (const question of questions) history.note(question);
    expect(history.previousQuestion()).toBe(previous);
  });

  it('is forgotten with the conversation', () => {
    const history = new QuestionHistory();
    history.note('¿Cuánto vendí hoy?');
    history.forget();
    history.note('¿y ayer?');
    expect(history.previousQuestion()).toBeNull();
  });
});
