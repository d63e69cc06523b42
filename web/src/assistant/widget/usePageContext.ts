// What the assistant knows of the open page: its task id and label from the shell, plus the
// details (the cash draft) that the same page publishes; another page's context is ignored.
import { useEffect, useEffectEvent, useState } from 'react';
import { subscribeAssistantContext, type AssistantPageContext } from '../assistantContext';

interface HeldContext {
  /** The shell's page the context belongs to. */
  page_id: string;
  page_label: string;
  context: AssistantPageContext;
}

export function usePageContext(pageId: string | null, pageLabel: string | null): AssistantPageContext {
  const page_id = pageId ?? '';
  const page_label = pageLabel ?? '';
  const [held, setHeld] = useState<HeldContext>({ page_id, page_label, context: { page_id, page_label } });
  // Switching tabs drops the previous page's published details.
  let { context } = held;
  if (held.page_id !== page_id || held.page_label !== page_label) {
    context = { page_id, page_label };
    setHeld({ page_id, page_label, context });
  }

  const takePublished = useEffectEvent((published: AssistantPageContext | null) => {
    if (published && published.page_id === page_id) setHeld({ page_id, page_label, context: published });
  });
  // One listener for the widget's life: a page publishes from its own effect in the very commit
  // that makes its tab the open one, when a listener renewed per page would not be there yet.
  useEffect(() => subscribeAssistantContext(takePublished), []);
  return context;
}
