import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, it } from 'node:test';
import { demoTenant, fixture, otherTenant, standInResetForEachTest } from '../test-support/standIn.mjs';

// The owner's management of operator accounts as the settings page sends it:
// who may call it, the checks that refuse a request whole, and that every
// change reaches the next sign-in at once while open sessions stay.

const standIn = standInResetForEachTest('direccion', 'caja', 'bodega');
const [owner, caja, bodega] = standIn.users;

const errorOf = (answer) => ({ status: answer.status, message: answer.body?.error?.message });
const byUsername = (username) => fixture.users.find((user) => user.username === username);
const held = async (tenantId = demoTenant.id) => (await (await fetch(`${standIn.origin}/__standin/tenants?id=${tenantId}`)).json()).operators;

async function post(path, body, headers = {}) {
  const answer = await fetch(`${standIn.origin}${path}`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', ...headers },
    body: JSON.stringify(body),
  });
  return { status: answer.status, body: await answer.json() };
}

// The two ways a user signs in: by username at the remote API, by e-mail at the hosted service.
const usernameSignIn = (username, password) => post('/v1/auth/username-login', { username, password });
const emailSignIn = (email, password) => post('/auth/v1/token?grant_type=password', { email, password }, { apikey: fixture.publishableKey });

const laura = { displayName: 'Laura Gómez', email: 'laura@correo.test', password: 'caja-laura-1', username: 'laura.caja' };

describe('operator accounts: the list', () => {
  it('lists the tenant operators with their recovery state and never a password', async () => {
    const answer = await owner.api('GET', '/v1/settings/operators', demoTenant.id);
    assert.equal(answer.status, 200);
    assert.deepEqual(answer.body.operators, [
      { userId: byUsername('caja').id, displayName: 'Camila Rojas', username: 'caja', email: 'caja@demo.tendral.test', hasRecoveryEmail: true, loginIdentifier: 'caja' },
      { userId: byUsername('bodega').id, displayName: 'Bruno Pardo', username: 'bodega', email: 'bodega@usuarios.tendral.local', hasRecoveryEmail: false, loginIdentifier: 'bodega' },
    ]);
    assert.equal((await owner.api('GET', '/v1/settings/operators', otherTenant.id)).body.operators.length, 0);
  });

  it('gives the fixture the synthetic domain the web build appends to a bare username', () => {
    const env = readFileSync(new URL('../../web/.env', import.meta.url), 'utf8');
    assert.equal(/^VITE_SYNTHETIC_USERNAME_DOMAIN=(.*)$/m.exec(env)?.[1], fixture.syntheticUsernameDomain);
    for (const user of fixture.users) assert.ok(user.displayName?.length >= 2, user.username);
  });

  it('answers only a manager of the tenant, refusing an operator with 403 and changing nothing', async () => {
    const before = await held();
    const calls = [
      ['GET', '/v1/settings/operators'],
      ['POST', '/v1/settings/operators', laura],
      ['PATCH', `/v1/settings/operators/${byUsername('bodega').id}/identity`, { displayName: 'Bruno Pardo', email: 'bruno@correo.test' }],
      ['PUT', `/v1/settings/operators/${byUsername('bodega').id}/password`, { password: 'otra-clave-1' }],
    ];
    for (const [method, path, body] of calls) {
      assert.deepEqual(errorOf(await caja.api(method, path, demoTenant.id, body)), { status: 403, message: 'Solo Dirección puede administrar el equipo.' }, `${method} ${path}`);
    }
    assert.deepEqual(await held(), before);
  });
});

describe('operator accounts: creating one', () => {
  it('creates an operator who signs in at once by username and by e-mail', async () => {
    const answer = await owner.api('POST', '/v1/settings/operators', demoTenant.id, laura);
    assert.equal(answer.status, 200);
    const { userId, ...account } = answer.body.operator;
    assert.deepEqual(account, { displayName: 'Laura Gómez', username: 'laura.caja', email: 'laura@correo.test', hasRecoveryEmail: true, loginIdentifier: 'laura.caja' });
    assert.ok(!JSON.stringify(answer.body).includes(laura.password));
    assert.deepEqual((await held()).map((operator) => operator.userId).at(-1), userId);

    const { body: tokens } = await usernameSignIn('laura.caja', laura.password);
    const memberships = await fetch(`${standIn.origin}/rest/v1/tenant_memberships?select=tenant_id,role_key`, {
      headers: { apikey: fixture.publishableKey, Authorization: `Bearer ${tokens.accessToken}` },
    });
    assert.deepEqual(await memberships.json(), [{ tenant_id: demoTenant.id, role_key: 'operator' }]);
    assert.equal((await emailSignIn('LAURA@correo.test', laura.password)).status, 200);
    assert.equal((await emailSignIn('laura@correo.test', 'otra-clave')).status, 400);
  });

  const refusals = [
    ['a one-letter name', { displayName: ' L ' }, 400, 'El nombre del operador debe tener entre 2 y 120 caracteres.'],
    ['a 121-character name', { displayName: 'L'.repeat(121) }, 400, 'El nombre del operador debe tener entre 2 y 120 caracteres.'],
    ['a username with capitals', { username: 'Laura.Caja' }, 400, 'El usuario debe tener entre 3 y 40 caracteres: letras minúsculas, números, punto, guion o guion bajo.'],
    ['a two-letter username', { username: 'ab' }, 400, 'El usuario debe tener entre 3 y 40 caracteres: letras minúsculas, números, punto, guion o guion bajo.'],
    ['a username starting with an underscore', { username: '_caja' }, 400, 'El usuario debe tener entre 3 y 40 caracteres: letras minúsculas, números, punto, guion o guion bajo.'],
    ['a 41-character username', { username: 'a'.repeat(41) }, 400, 'El usuario debe tener entre 3 y 40 caracteres: letras minúsculas, números, punto, guion o guion bajo.'],
    ['a taken username', { username: 'caja' }, 409, 'Ese usuario ya está en uso.'],
    ['an address without a domain', { email: 'laura@' }, 400, 'El correo del operador no es válido.'],
    ['an address of 161 characters', { email: `${'l'.repeat(150)}@correo.test` }, 400, 'El correo del operador no es válido.'],
    ['a synthetic address in capitals', { email: 'LAURA@USUARIOS.TENDRAL.LOCAL' }, 400, 'Usa un correo real del operador, no un alias temporal.'],
    ['a taken address in capitals', { email: 'CAJA@demo.tendral.test' }, 409, 'Ese correo ya está en uso.'],
    ['an address taken in another tenant', { email: 'otra@otra.tendral.test' }, 409, 'Ese correo ya está en uso.'],
    ['a five-character password', { password: '12345' }, 400, 'La clave debe tener entre 6 y 128 caracteres.'],
    ['a 129-character password', { password: 'x'.repeat(129) }, 400, 'La clave debe tener entre 6 y 128 caracteres.'],
    ['a password that is not text', { password: 123456 }, 400, 'La clave debe tener entre 6 y 128 caracteres.'],
  ];

  it('refuses each faulty field with its sentence and creates nobody', async () => {
    const before = await held();
    for (const [what, change, status, message] of refusals) {
      assert.deepEqual(errorOf(await owner.api('POST', '/v1/settings/operators', demoTenant.id, { ...laura, ...change })), { status, message }, what);
    }
    assert.deepEqual(await held(), before);
    assert.equal((await usernameSignIn('laura.caja', laura.password)).status, 401);
  });
});

describe('operator accounts: identity and password', () => {
  const bodegaId = byUsername('bodega').id;
  const identity = (userId, body, user = owner) => user.api('PATCH', `/v1/settings/operators/${userId}/identity`, demoTenant.id, body);
  const password = (userId, body, user = owner) => user.api('PUT', `/v1/settings/operators/${userId}/password`, demoTenant.id, body);

  it('moves the sign-in to the real e-mail at once and keeps the open session', async () => {
    const answer = await identity(bodegaId, { displayName: '  Bruno Pardo Ruiz ', email: ' Bruno@Correo.test ' });
    assert.equal(answer.status, 200);
    assert.deepEqual(answer.body.operator, {
      userId: bodegaId, displayName: 'Bruno Pardo Ruiz', username: 'bodega', email: 'bruno@correo.test', hasRecoveryEmail: true, loginIdentifier: 'bodega',
    });
    const stored = byUsername('bodega').password;
    assert.equal((await emailSignIn('bruno@correo.test', stored)).status, 200);
    assert.equal((await emailSignIn('bodega@usuarios.tendral.local', stored)).status, 400);
    assert.equal((await bodega.api('GET', '/v1/account/identity', demoTenant.id)).body.email, 'bruno@correo.test');
    // The address it had is free again, and its own address may be sent again.
    assert.equal((await identity(byUsername('caja').id, { displayName: 'Camila Rojas', email: 'caja@demo.tendral.test' })).status, 200);
  });

  it('replaces the password for the next sign-in and keeps the open session', async () => {
    assert.deepEqual(errorOf(await password(bodegaId, { password: '12345' })), { status: 400, message: 'La clave debe tener entre 6 y 128 caracteres.' });
    const answer = await password(bodegaId, { password: 'nueva-clave-7' });
    assert.equal(answer.status, 200);
    assert.ok(!JSON.stringify(answer.body).includes('nueva-clave-7'));
    assert.equal((await usernameSignIn('bodega', 'nueva-clave-7')).status, 200);
    assert.equal((await usernameSignIn('bodega', byUsername('bodega').password)).status, 401);
    assert.equal((await bodega.api('GET', '/v1/account/identity', demoTenant.id)).status, 200);
  });

  it('refuses a faulty identity whole', async () => {
    const cases = [
      [{ displayName: 'B', email: 'bruno@correo.test' }, 400, 'El nombre del operador debe tener entre 2 y 120 caracteres.'],
      [{ displayName: 'Bruno Pardo', email: '' }, 400, 'El correo del operador no es válido.'],
      [{ displayName: 'Bruno Pardo', email: 'Bruno@Usuarios.Tendral.Local' }, 400, 'Usa un correo real del operador, no un alias temporal.'],
      [{ displayName: 'Bruno Pardo', email: 'direccion@demo.tendral.test' }, 409, 'Ese correo ya está en uso.'],
    ];
    const before = await held();
    for (const [body, status, message] of cases) assert.deepEqual(errorOf(await identity(bodegaId, body)), { status, message }, body.email);
    assert.deepEqual(await held(), before);
  });

  it('applies only to an operator of this tenant (404)', async () => {
    const created = await owner.api('POST', '/v1/settings/operators', otherTenant.id, laura);
    const outsiders = [byUsername('direccion').id, created.body.operator.userId, 'nadie', '%E0%A4%A'];
    for (const userId of outsiders) {
      assert.equal((await identity(userId, { displayName: 'Otra Persona', email: 'otra.persona@correo.test' })).status, 404, userId);
      assert.equal((await password(userId, { password: 'clave-ajena-1' })).status, 404, userId);
    }
    assert.equal((await usernameSignIn('direccion', 'clave-ajena-1')).status, 401);
    assert.equal((await emailSignIn('otra.persona@correo.test', byUsername('direccion').password)).status, 400);
  });
});
