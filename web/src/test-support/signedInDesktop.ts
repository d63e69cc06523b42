// The usual unit-test setting of the desktop shell: user-1 signed in to
// tenant t1, a fake desktop bridge holding that scope, and the offline
// grant's scope remembered by the page.
import { rememberGrantScope } from '../core/desktop/offlineGrantScope';
import { installFakeDesktop, removeFakeDesktop, setBrowserOnline, type FakeDesktop } from './fakeDesktop';
import { fakeSession, setHostedSession } from './fakeHostedClient';

export const signedInScope = { tenantId: 't1', userId: 'user-1' };

export function installSignedInDesktop(online: boolean): FakeDesktop {
  setBrowserOnline(online);
  setHostedSession(fakeSession(signedInScope.userId));
  const desktop = installFakeDesktop(signedInScope);
  rememberGrantScope(signedInScope);
  return desktop;
}

export function removeSignedInDesktop(): void {
  removeFakeDesktop();
  sessionStorage.clear();
}
