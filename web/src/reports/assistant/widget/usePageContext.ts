// What the assistant knows of the open page: its task id and label from the shell, plus the
// details (the cash draft) that the same page publishes; another page's context is ignored.
import { useEffect, useState } from 'react';
import { subscribeAssistantContext, type AssistantPageContext } from '../assistantContext';

export function usePageContext(pageId: string | null, pageLabel: string | null): AssistantPageContext {
  const page_id = pageId ?? '';
  const page_label = pageLabel ?? '';
  const [context, setContext] = useState<AssistantPageContext>({ page_id, page_label });
  // Switching tabs drops the previous page's published details.
  if (context.page_id !== page_id || context.page_label !== page_label) setContext({ page_id, page_label });

  useEffect(
    () =>
      subscribeAssistantContext((published) => {
        if (published && published.page_id === page_id) setContext(published);
      }),
    [page_id],
  );
  return context;
}
