import { render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import type { Session } from '@supabase/supabase-js';
import { AuthGate } from './AuthGate';

type Listener = (event: string, session: Session | null) => void;

// The hosted library arrives only when the test lets it: the gate must not wait for it to draw the sign-in.
const arrival = vi.hoisted(() => {
  let arrive: (client: unknown) => void = () => {};
  const promise = new Promise<unknown>((resolve) => {
    arrive = resolve;
  });
  return { promise, arrive: (client: unknown) => arrive(client) };
});

vi.mock('../api/hostedSettings', async (original) => ({
  ...(await original<typeof import('../api/hostedSettings')>()),
  hostedServiceConfigured: () => true,
}));
vi.mock('../api/hostedClientLoader', () => ({ loadHostedClient: () => arrival.promise }));

const session = { user: { id: 'user-1', email: 'direccion@demo.tendral.test' } } as Session;

function fakeHostedClient() {
  const listeners: Listener[] = [];
  return {
    listeners,
    auth: {
      onAuthStateChange(listener: Listener) {
        listeners.push(listener);
        return { data: { subscription: { unsubscribe: () => listeners.splice(listeners.indexOf(listener), 1) } } };
      },
      getSession: async () => ({ data: { session: null } }),
      signInWithPassword: vi.fn(async () => {
        for (const listener of [...listeners]) listener('SIGNED_IN', session);
        return { data: { user: session.user }, error: null };
      }),
    },
    // The tenants cannot be read: the gate shows that once it has heard the sign-in.
    from: () => {
      throw new Error('no tables in this test');
    },
  };
}

describe('the gate before the hosted library has loaded', () => {
  beforeEach(() => {
    sessionStorage.clear();
    localStorage.clear();
  });

  it('draws the sign-in at once, and a sign-in sent meanwhile goes through when the library arrives', async () => {
    const user = userEvent.setup();
    render(<AuthGate>{() => <p>espacio de trabajo</p>}</AuthGate>);
    screen.getByRole('heading', { name: 'Abre tu caja' });

    await user.type(screen.getByLabelText('USUARIO'), 'Direccion@Demo.Tendral.Test');
    await user.type(screen.getByLabelText('CLAVE'), 'demo-direccion-2468');
    await user.click(screen.getByRole('button', { name: /Abrir caja y empezar/ }));
    const client = fakeHostedClient();
    arrival.arrive(client);

    // The success line may be replaced before a render shows it, so the call itself is awaited.
    await waitFor(() =>
      expect(client.auth.signInWithPassword).toHaveBeenCalledWith({ email: 'direccion@demo.tendral.test', password: 'demo-direccion-2468' }),
    );
    // The "SIGNED_IN" was heard: the gate went on to read the user's tenants.
    await screen.findByText('No pudimos validar el acceso');
    expect(sessionStorage.getItem('tendral-pos:v1:desktop-launch-unlocked')).toBe('true');
  });
});
