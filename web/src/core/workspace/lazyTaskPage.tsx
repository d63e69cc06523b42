import { lazy, type ComponentType } from 'react';

type PageModule<P> = Promise<{ default: ComponentType<P> }>;

/**
 * A page loaded on first use. React remembers a failed import for the life of a lazy component,
 * so a failed load starts a new one: the tab's "Reintentar" then fetches the module again (a
 * browser that lost its connection, or a deployment that replaced the page's files).
 */
export function lazyTaskPage<P extends object>(load: () => PageModule<P>): ComponentType<P> {
  const fresh = () =>
    lazy(() =>
      load().catch((error: unknown) => {
        current = fresh();
        throw error;
      }),
    );
  let current = fresh();
  return function LazyTaskPage(props: P) {
    const Page = current;
    return <Page {...props} />;
  };
}
