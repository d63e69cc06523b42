// Where the hosted client keeps its session: the window's session storage. A
// reload within the launch resumes the session from there, and it goes with
// the window. Every launch starts signed out, so nothing of it belongs in
// localStorage, which the desktop's web view writes to disk and keeps.
export const hostedSessionStorageKey = 'tendral-pos:v1:hosted-session';

export function hostedSessionStore(): Storage {
  return sessionStorage;
}

/** Drops the session of this window, for a sign-out that the hosted service did not answer. */
export function dropHostedSession(): void {
  hostedSessionStore().removeItem(hostedSessionStorageKey);
}

// Earlier builds kept the session, with its access and refresh tokens, in
// localStorage: under this same key, and the very first ones under the hosted
// library's default key for the project. Nothing reads them any more.
export function removeSessionsOfEarlierBuilds(projectUrl: string): void {
  const libraryDefaultKey = `sb-${new URL(projectUrl).hostname.split('.')[0]}-auth-token`;
  for (const key of [hostedSessionStorageKey, libraryDefaultKey]) localStorage.removeItem(key);
}
