import type { AuthChangeEvent, Session, SupabaseClient } from '@supabase/supabase-js';
import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { dropHostedSession } from '../api/hostedSessionStorage';
import { hostedServiceConfigured } from '../api/hostedSettings';
import { isDesktopShell, isOfflineDesktop, setOfflineUnlocked } from '../desktop/desktopBridge';
import { accessNotices, authTexts } from './authTexts';
import { launchFlag, selectedTenantStore } from './authStorage';
import { isRecoveryAddress, type AuthGateState } from './gateState';
import { normalizeUsername } from './loginIdentifier';
import { AccessNoticeCard, NewPasswordScreen, OfflineUnlockScreen, SessionLoadingCard, TenantSwitcher } from './lazyScreens';
import type { PermissionSnapshot, SignInCredentials } from './permissionSnapshot';
import { SignInScreen, type SignInResult } from './SignInScreen';
import { offlineTenantSession, onlineTenantSession } from './tenantSessionOf';
import type { TenantSession } from './tenantSession';
import { useHostedClient } from './useHostedClient';

export interface AuthGateProps {
  children: (session: TenantSession, signOut: () => void) => ReactNode;
  forceLoginOnLaunch?: boolean;
  hostedClient?: SupabaseClient | null;
}

// The sign-in of this screen that is waiting for its session to resolve: the
// password stays in memory only until the grant for that user is built.
interface PendingSignIn extends SignInCredentials {
  userId: string;
}

function signedOutState(): AuthGateState {
  return isOfflineDesktop() ? { kind: 'offline-unlock' } : { kind: 'signed-out' };
}

// What the gate shows before the hosted client is there: the launch rule needs
// no stored session, so a new launch draws its sign-in at once.
function startState(configured: boolean, forceLoginOnLaunch: boolean): AuthGateState {
  if (!configured) return { kind: 'configuration-error' };
  return forceLoginOnLaunch && !launchFlag.isSet() ? signedOutState() : { kind: 'checking' };
}

// Settles once the gate listens to the hosted client's events, so that a
// sign-in started before that cannot pass its "SIGNED_IN" unheard.
function listening() {
  let heard = () => {};
  const promise = new Promise<void>((resolve) => {
    heard = resolve;
  });
  return { promise, heard };
}

const loadSessionAccess = () => import('./sessionAccess');

async function signOutHosted(client: SupabaseClient, scope: 'global' | 'local'): Promise<void> {
  const result = await client.auth.signOut({ scope }).catch((error: unknown) => ({ error }));
  // Unreachable hosted service: drop the session on this device all the same.
  if (result.error) dropHostedSession();
}

export function AuthGate({ children, forceLoginOnLaunch = true, hostedClient }: AuthGateProps) {
  const { client, request: requestClient } = useHostedClient(hostedClient);
  const [state, setState] = useState<AuthGateState>(() =>
    startState(hostedClient === undefined ? hostedServiceConfigured() : hostedClient !== null, forceLoginOnLaunch),
  );
  const [subscribed] = useState(listening);
  const resolvedUserId = useRef<string | null>(null);
  const pendingSignIn = useRef<PendingSignIn | null>(null);
  // Set while this screen's own sign-in runs: only then is "SIGNED_IN" a fresh sign-in.
  const signInStarted = useRef(false);
  const resolveRun = useRef(0);

  const resolveSession = useCallback(
    async (session: Session | null) => {
      if (!client) return;
      const run = ++resolveRun.current;
      const credentials = pendingSignIn.current;
      const current = () => run === resolveRun.current;
      // Any session resolved here ends a session unlocked offline.
      setOfflineUnlocked(false);
      try {
        if (!session) {
          resolvedUserId.current = null;
          setState(signedOutState());
          return;
        }
        if (isRecoveryAddress(window.location.search)) {
          setState({ kind: 'password-recovery', session });
          return;
        }
        setState({ kind: 'loading-access', session });
        const userId = session.user.id;
        const access = await loadSessionAccess();
        let memberships;
        try {
          memberships = await access.readMemberships(client, userId);
        } catch {
          if (current()) setState(isOfflineDesktop() ? { kind: 'offline-unlock' } : { kind: 'access-error', message: authTexts.membershipsFailed, session });
          return;
        }
        if (!current()) return;
        if (memberships.length === 0) {
          setState({ kind: 'no-access', session });
          return;
        }
        const selectedTenantId = access.chooseTenant(memberships, selectedTenantStore.read(userId));
        selectedTenantStore.write(userId, selectedTenantId);
        access.warmTenantBootstraps(selectedTenantId);
        const detailed = await access.withAccessDetails(client, memberships);
        if (!current()) return;
        resolvedUserId.current = userId;
        const grant =
          isDesktopShell() && credentials?.userId === userId
            ? access.buildOfflineGrant({
                credentials,
                selectedTenantId,
                userId,
                email: session.user.email ?? '',
                memberships: detailed,
                now: new Date(),
              })
            : null;
        setState({ kind: 'ready', memberships: detailed, selectedTenantId, session });
        if (grant) {
          window.setTimeout(() => void access.handOverOfflineGrant(grant), 0);
        }
      } finally {
        // Whatever happened, this sign-in's password is not kept any longer.
        if (pendingSignIn.current === credentials) pendingSignIn.current = null;
      }
    },
    [client],
  );

  useEffect(() => {
    if (!client) return undefined;
    let alive = true;
    const { data } = client.auth.onAuthStateChange((event: AuthChangeEvent, session: Session | null) => {
      if (event === 'INITIAL_SESSION' || event === 'TOKEN_REFRESHED') return;
      if (event === 'PASSWORD_RECOVERY') {
        if (session) setState({ kind: 'password-recovery', session });
        return;
      }
      if (event === 'SIGNED_IN') {
        // A stored session re-announced (for example when a hidden window shows
        // again) is not a sign-in; it must not skip the sign-in of this launch.
        if (!signInStarted.current) return;
        signInStarted.current = false;
        if (forceLoginOnLaunch) launchFlag.set();
        if (session && session.user.id === resolvedUserId.current) return;
      }
      // On the next turn, so that the sign-in screen has handed over its credentials.
      window.setTimeout(() => {
        if (alive) void resolveSession(session);
      }, 0);
    });
    subscribed.heard();
    // The launch rule skips the stored session: the gate started signed out.
    if (!forceLoginOnLaunch || launchFlag.isSet()) {
      void client.auth.getSession().then(({ data: stored }) => {
        if (alive) void resolveSession(stored.session);
      });
    }
    return () => {
      alive = false;
      data.subscription.unsubscribe();
    };
  }, [client, forceLoginOnLaunch, resolveSession, subscribed]);

  const signIn = useCallback(
    async (identifier: string, password: string): Promise<SignInResult> => {
      const hosted = await requestClient();
      if (!hosted) return { ok: false, failure: 'refused' };
      await subscribed.promise;
      signInStarted.current = true;
      try {
        let userId: string | undefined;
        if (identifier.includes('@')) {
          const { data, error } = await hosted.auth.signInWithPassword({ email: normalizeUsername(identifier), password });
          if (error) throw error;
          userId = data.user?.id;
        } else {
          const { usernameLogin } = await import('./usernameLogin');
          const tokens = await usernameLogin(identifier, password);
          const { data, error } = await hosted.auth.setSession({ access_token: tokens.accessToken, refresh_token: tokens.refreshToken });
          if (error) throw error;
          userId = data.user?.id;
        }
        if (!userId) throw new Error('sign-in without a user');
        pendingSignIn.current = { identifier, password, userId };
        return { ok: true };
      } catch (error) {
        signInStarted.current = false;
        const { signInFailureOf } = await import('./signInFailure');
        return { ok: false, failure: signInFailureOf(error) };
      }
    },
    [requestClient, subscribed],
  );

  const signOut = useCallback(async () => {
    if (forceLoginOnLaunch) launchFlag.remove();
    if (isDesktopShell()) {
      try {
        await (await loadSessionAccess()).desktopOffline.logout(true);
      } catch {
        // The hosted sign-out still happens: signing out never fails for the operator.
      }
    }
    if (client) await signOutHosted(client, 'local');
    void resolveSession(null);
  }, [client, forceLoginOnLaunch, resolveSession]);

  const signOutOperation = useCallback(() => void signOut(), [signOut]);

  const unlocked = useCallback((snapshot: PermissionSnapshot) => {
    // Before the workspace's first read: it works from this device even with the network up.
    setOfflineUnlocked(true);
    setState({ kind: 'offline-ready', snapshot });
  }, []);

  // The service could not be reached: the device's grant for that login may unlock it.
  const workOffline = useCallback((identifier: string) => setState({ kind: 'offline-unlock', identifier, fromSignIn: true }), []);
  const backToSignIn = useCallback(() => setState({ kind: 'signed-out' }), []);

  const finishRecovery = useCallback(
    async (scope: 'global' | 'local') => {
      if (client) await signOutHosted(client, scope);
      void resolveSession(null);
    },
    [client, resolveSession],
  );

  const switchTenant = useCallback((tenantId: string) => {
    setState((previous) => {
      if (previous.kind !== 'ready' || !previous.memberships.some((entry) => entry.tenantId === tenantId)) return previous;
      selectedTenantStore.write(previous.session.user.id, tenantId);
      return { ...previous, selectedTenantId: tenantId };
    });
  }, []);

  const tenantSession = useMemo((): { session: TenantSession; memberships: { tenantId: string; tenantName: string }[] } | null => {
    if (state.kind === 'ready') {
      const membership = state.memberships.find((entry) => entry.tenantId === state.selectedTenantId);
      return membership ? { session: onlineTenantSession(membership, state.session), memberships: state.memberships } : null;
    }
    if (state.kind === 'offline-ready') {
      const membership = state.snapshot.memberships.find((entry) => entry.tenantId === state.snapshot.selectedTenantId);
      return membership ? { session: offlineTenantSession(membership, state.snapshot), memberships: state.snapshot.memberships } : null;
    }
    return null;
  }, [state]);

  switch (state.kind) {
    case 'checking':
    case 'loading-access':
      return <SessionLoadingCard phase={state.kind} />;
    case 'configuration-error':
      return <AccessNoticeCard title={accessNotices['configuration-error'].title} message={accessNotices['configuration-error'].message} />;
    case 'access-error':
      return <AccessNoticeCard title={accessNotices['access-error'].title} message={state.message} onSignOut={signOutOperation} />;
    case 'no-access':
      return <AccessNoticeCard title={accessNotices['no-access'].title} message={accessNotices['no-access'].message} onSignOut={signOutOperation} />;
    case 'signed-out':
      return <SignInScreen client={client ?? null} onSignIn={signIn} onWorkOffline={workOffline} />;
    case 'offline-unlock':
      return (
        <OfflineUnlockScreen
          initialIdentifier={state.identifier}
          onBack={state.fromSignIn ? backToSignIn : undefined}
          onUnlocked={unlocked}
        />
      );
    case 'password-recovery':
      return <NewPasswordScreen client={client ?? null} onFinished={finishRecovery} />;
    case 'ready':
    case 'offline-ready':
      if (!tenantSession) return null;
      return (
        <>
          {tenantSession.memberships.length > 1 ? (
            <TenantSwitcher
              memberships={tenantSession.memberships}
              selectedTenantId={tenantSession.session.tenantId}
              onChange={state.kind === 'ready' ? switchTenant : undefined}
            />
          ) : null}
          {/* eslint-disable-next-line react-hooks/refs -- the workspace signs out from event handlers only, never while drawing */}
          {children(tenantSession.session, signOutOperation)}
        </>
      );
  }
}
