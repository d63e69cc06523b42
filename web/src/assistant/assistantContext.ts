// What the open page tells the assistant about itself. Pages publish on the window, so the
// assistant, whenever it is mounted, hears the latest context without a shared store.

/** The cash page's closing draft: the figures the operator is looking at, in whole pesos. */
export interface CashDraftContext {
  branch_id: string;
  cash_expenses_cop: number;
  counted_cop: number;
  expected_cop: number;
  other_income_cop: number;
  safeguarded_cash_cop: number;
}

export interface AssistantPageContext {
  page_id: string;
  page_label: string;
  cash_draft?: CashDraftContext;
}

const contextEventName = 'tendral:assistant-context';

/** Announces the page's context; null says the page that published one has left. */
export function publishAssistantContext(context: AssistantPageContext | null): void {
  window.dispatchEvent(new CustomEvent<AssistantPageContext | null>(contextEventName, { detail: context }));
}

export function subscribeAssistantContext(listener: (context: AssistantPageContext | null) => void): () => void {
  const onContext = (event: Event) => listener((event as CustomEvent<AssistantPageContext | null>).detail);
  window.addEventListener(contextEventName, onContext);
  return () => window.removeEventListener(contextEventName, onContext);
}

/** A prepared question for the assistant, such as a task's suggestion bar sends. */
export interface AssistantOpenRequest {
  prompt?: string;
}

const openEventName = 'tendral:assistant-open';

/** Asks the widget to open with the prompt in its question field, unsent. */
export function openAssistantWithPrompt(prompt: string): void {
  window.dispatchEvent(new CustomEvent<AssistantOpenRequest>(openEventName, { detail: { prompt } }));
}

/** The listener gets the request, or an empty one when the event carries none. */
export function subscribeAssistantOpen(listener: (request: AssistantOpenRequest) => void): () => void {
  const onOpen = (event: Event) => listener((event as CustomEvent<AssistantOpenRequest | null>).detail ?? {});
  window.addEventListener(openEventName, onOpen);
  return () => window.removeEventListener(openEventName, onOpen);
}
