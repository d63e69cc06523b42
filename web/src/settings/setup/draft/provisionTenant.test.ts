import { buildSettings } from '../../../core/config/buildSettings';
import { provisionTenant, type ProvisionServices } from './provisionTenant';
import { startSetupDraft, type SetupDraft } from './setupDraft';

function readyDraft(fields: Partial<SetupDraft> = {}): SetupDraft {
  return {
    ...startSetupDraft(),
    users: [
      { id: 'u1', displayName: ' Ana Ruiz ', username: ' Ana.Ruiz ', email: ' Ana@Sol.CO ', password: ' secreto1', role: 'direction' },
      { id: 'u2', displayName: 'Caja Norte', username: 'Caja.Norte', email: 'caja@sol.co', password: 'secreto2', role: 'operator' },
    ],
    businessName: ' Tienda Sol ',
    legalName: 'Sol SAS',
    nit: ' 900123456 ',
    verificationDigit: '8',
    department: 'Valle del Cauca',
    city: 'Cali',
    address: 'CL 5 3 21',
    businessEmail: ' Ventas@Sol.co ',
    paymentMethods: ['Nequi / Daviplata', 'Efectivo'],
    creditEnabled: true,
    creditTermDays: '45',
    initialCashBalance: '1.500.000',
    ...fields,
  };
}

const created = {
  configurationSaved: true,
  tenantId: 'tenant-9',
  tenantName: 'Tienda Sol',
  tenantSlug: 'tienda-sol',
  userCount: 2,
  session: { accessToken: 'access-1', refreshToken: 'refresh-1' },
};

function answer(status: number, body: unknown): Response {
  return new Response(typeof body === 'string' ? body : JSON.stringify(body), { status });
}

function cutOffAnswer(): Response {
  const response = answer(200, created);
  vi.spyOn(response, 'text').mockRejectedValue(new TypeError('network error'));
  return response;
}

function services(respond: () => Promise<Response>, setSessionError: unknown = null, withClient = true) {
  const setSession = vi.fn(async () => ({ error: setSessionError }));
  const fetch = vi.fn<ProvisionServices['fetch']>(respond);
  const given: ProvisionServices = { fetch, hostedClient: async () => (withClient ? { auth: { setSession } } : null) };
  return { given, fetch, setSession };
}

beforeEach(() => sessionStorage.clear());

describe('provisionTenant', () => {
  it('sends the draft in its fixed form without session headers, adopts the session and lets the gate in', async () => {
    const fakes = services(async () => answer(201, created));
    const result = await provisionTenant(readyDraft(), fakes.given);

    expect(result).toEqual({ configurationSaved: true, tenantId: 'tenant-9', tenantName: 'Tienda Sol', tenantSlug: 'tienda-sol', userCount: 2 });
    const [url, init] = fakes.fetch.mock.calls[0];
    expect(url).toBe(`${buildSettings.remoteApiBaseUrl}/v1/setup/tenants`);
    expect(init.method).toBe('POST');
    expect(init.headers).toEqual({ 'Content-Type': 'application/json' });
    const body = JSON.parse(init.body as string);
    expect(Object.keys(body)).toEqual([
      'address', 'branchName', 'businessEmail', 'businessName', 'cashRule', 'city', 'creditEnabled', 'creditTermDays',
      'department', 'economicActivityCode', 'electronicInvoice', 'identificationType', 'initialCashBalanceCop', 'invoiceMessage',
      'legalName', 'nit', 'paymentMethods', 'phone', 'printFormat', 'sellerName', 'socialMedia', 'taxResponsibilities',
      'taxpayerType', 'users', 'warehouseName', 'verificationDigit', 'website',
    ]);
    expect(body).toMatchObject({
      businessEmail: 'ventas@sol.co',
      businessName: 'Tienda Sol',
      creditEnabled: true,
      creditTermDays: 45,
      initialCashBalanceCop: 1500000,
      nit: '900123456',
      paymentMethods: ['Nequi / Daviplata', 'Efectivo'],
    });
    expect(body.users).toEqual([
      { displayName: 'Ana Ruiz', email: 'ana@sol.co', password: ' secreto1', role: 'direction', username: 'ana.ruiz' },
      { displayName: 'Caja Norte', email: 'caja@sol.co', password: 'secreto2', role: 'operator', username: 'caja.norte' },
    ]);
    expect(Object.keys(body.users[0])).toEqual(['displayName', 'email', 'password', 'role', 'username']);
    expect(fakes.setSession).toHaveBeenCalledWith({ access_token: 'access-1', refresh_token: 'refresh-1' });
    expect(sessionStorage.getItem('tendral-pos:v1:desktop-launch-unlocked')).toBe('true');
  });

  it('sends an empty base as 0', async () => {
    const fakes = services(async () => answer(201, created));
    await provisionTenant(readyDraft({ initialCashBalance: '' }), fakes.given);
    expect(JSON.parse(fakes.fetch.mock.calls[0][1].body as string).initialCashBalanceCop).toBe(0);
  });

  it.each<[string, Partial<SetupDraft>]>([
    ['a blank business name', { businessName: ' ' }],
    ['a NIT of two characters', { nit: ' 90 ' }],
    ['a check digit that does not match the NIT', { verificationDigit: '7' }],
    ['a blank business e-mail', { businessEmail: '' }],
    ['an operator as first user', { users: [{ id: 'u1', displayName: 'Ana', username: 'ana', email: 'a@s.co', password: 'secreto1', role: 'operator' }] }],
  ])('refuses %s before any request', async (_case, fields) => {
    const fakes = services(async () => answer(201, created));
    await expect(provisionTenant(readyDraft(fields), fakes.given)).rejects.toThrow('Completa los usuarios, sus correos, el NIT o cédula y los datos del negocio antes de crear el tenant.');
    expect(fakes.fetch).not.toHaveBeenCalled();
  });

  it.each<[string, () => Promise<Response>, string]>([
    ['a network failure', () => Promise.reject(new TypeError('Failed to fetch')), 'No pudimos conectar con la creación segura del tenant. Revisa tu conexión e intenta nuevamente.'],
    ['an answer cut off in its body', async () => cutOffAnswer(), 'No pudimos conectar con la creación segura del tenant. Revisa tu conexión e intenta nuevamente.'],
    [
      'a 409 with its message',
      async () => answer(409, { error: { message: 'El usuario ana.ruiz ya existe. Si ya creaste tu POS, ingresa con el usuario de Dirección.' } }),
      'El usuario ana.ruiz ya existe. Si ya creaste tu POS, ingresa con el usuario de Dirección.',
    ],
    ['a 500 without a readable body', async () => answer(500, '<html>'), 'No pudimos crear el tenant. Intenta nuevamente.'],
    ['a 201 whose body is not an object', async () => answer(201, '[1]'), 'El tenant fue creado sin una confirmación válida.'],
    ['a 201 without a body', async () => answer(201, ''), 'El tenant fue creado sin una confirmación válida.'],
    ['a 201 with configurationSaved false', async () => answer(201, { ...created, configurationSaved: false }), 'La confirmación del tenant no tiene el formato esperado.'],
    ['a 201 with a count as text', async () => answer(201, { ...created, userCount: '2' }), 'La confirmación del tenant no tiene el formato esperado.'],
    ['a 201 without tokens', async () => answer(201, { ...created, session: {} }), 'La confirmación del tenant no tiene el formato esperado.'],
  ])('fails on %s and adopts no session', async (_case, respond, message) => {
    const fakes = services(respond);
    await expect(provisionTenant(readyDraft(), fakes.given)).rejects.toThrow(message);
    expect(fakes.setSession).not.toHaveBeenCalled();
    expect(sessionStorage.getItem('tendral-pos:v1:desktop-launch-unlocked')).toBeNull();
  });

  it.each<[string, ReturnType<typeof services>, string]>([
    ['no hosted client', services(async () => answer(201, created), null, false), 'El tenant fue creado, pero este navegador no tiene configurado el acceso. Ingresa con el usuario de Dirección.'],
    ['a session the client refuses', services(async () => answer(201, created), new Error('invalid refresh token')), 'El tenant fue creado, pero no pudimos abrir su sesión. Ingresa con el correo o usuario de Dirección.'],
  ])('says the tenant exists but must be entered by signing in when there is %s', async (_case, fakes, message) => {
    await expect(provisionTenant(readyDraft(), fakes.given)).rejects.toThrow(message);
    expect(sessionStorage.getItem('tendral-pos:v1:desktop-launch-unlocked')).toBeNull();
  });
});
