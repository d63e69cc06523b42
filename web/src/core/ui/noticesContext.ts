import { createContext } from 'react';

/** How pages report that something worked or failed. */
export interface Notices {
  success(text: string): void;
  failure(text: string): void;
}

export const NoticesContext = createContext<Notices | null>(null);
