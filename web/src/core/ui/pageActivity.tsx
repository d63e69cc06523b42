import { createContext, useContext, type ReactNode } from 'react';

// Whether the page drawn below is in the visible tab. Hidden tabs stay mounted,
// so shortcuts and reloads ask this before they act; outside a workspace tab
// (sign-in, dialogs of the shell) a page counts as active.
const PageActivityContext = createContext(true);

export function PageActivityProvider({ isActive, children }: { isActive: boolean; children: ReactNode }) {
  return <PageActivityContext.Provider value={isActive}>{children}</PageActivityContext.Provider>;
}

export function usePageIsActive(): boolean {
  return useContext(PageActivityContext);
}
