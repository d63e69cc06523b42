import { describe, expect, it } from 'vitest';
import {
  openAssistantWithPrompt,
  publishAssistantContext,
  subscribeAssistantContext,
  subscribeAssistantOpen,
  type AssistantOpenRequest,
  type AssistantPageContext,
} from './assistantContext';

describe('assistant page context', () => {
  it('reaches a subscriber through the window event until it unsubscribes', () => {
    const heard: (AssistantPageContext | null)[] = [];
    const unsubscribe = subscribeAssistantContext((context) => heard.push(context));
    const context: AssistantPageContext = { page_id: 'cuadre-caja', page_label: 'Cuadre de caja' };
    publishAssistantContext(context);
    publishAssistantContext(null);
    unsubscribe();
    publishAssistantContext(context);
    expect(heard).toEqual([context, null]);
  });

  it('is a window event that listeners outside the app can hear', () => {
    const details: unknown[] = [];
    const onEvent = (event: Event) => details.push((event as CustomEvent).detail);
    window.addEventListener('tendral:assistant-context', onEvent);
    publishAssistantContext(null);
    window.removeEventListener('tendral:assistant-context', onEvent);
    expect(details).toEqual([null]);
  });

  it('carries an open request to the widget, and an event without detail as an empty request', () => {
    const heard: AssistantOpenRequest[] = [];
    const unsubscribe = subscribeAssistantOpen((request) => heard.push(request));
    openAssistantWithPrompt('Analiza mi cartera');
    window.dispatchEvent(new CustomEvent('tendral:assistant-open'));
    unsubscribe();
    openAssistantWithPrompt('no llega');
    expect(heard).toEqual([{ prompt: 'Analiza mi cartera' }, {}]);
  });
});
