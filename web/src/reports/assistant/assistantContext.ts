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
