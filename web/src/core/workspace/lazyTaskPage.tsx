import { lazy, useState, type ComponentType } from 'react';

type PageModule<P> = Promise<{ default: ComponentType<P> }>;

/** A page whose module loads on first use, or ahead of it through `preload`. */
export type LazyTaskPage<P> = ComponentType<P> & { preload: () => Promise<void> };

/**
 * A page loaded on first use or ahead of it. Once its module has arrived the page draws at once,
 * without suspending: a loading card once shown stays for React's fallback throttle (300 ms) even
 * when the module is already there. React remembers a failed import for the life of a lazy
 * component, so a failed load starts a new one: the tab's "Reintentar" then fetches the module
 * again (a browser that lost its connection, or a deployment that replaced the page's files).
 */
export function lazyTaskPage<P extends object>(load: () => PageModule<P>): LazyTaskPage<P> {
  let loaded: ComponentType<P> | null = null;
  let loading: PageModule<P> | null = null;
  const start = () => {
    loading ??= load().then(
      (module) => {
        loaded = module.default;
        return module;
      },
      (error: unknown) => {
        loading = null;
        current = fresh();
        throw error;
      },
    );
    return loading;
  };
  const fresh = () => lazy(start);
  let current = fresh();
  function LazyTaskPage(props: P) {
    // Chosen once per mount: turning from the lazy wrapper to the module's own component would mount the page again.
    const [Page] = useState<ComponentType<P>>(() => loaded ?? current);
    return <Page {...props} />;
  }
  LazyTaskPage.preload = () =>
    start().then(
      () => undefined,
      () => undefined,
    );
  return LazyTaskPage;
}
