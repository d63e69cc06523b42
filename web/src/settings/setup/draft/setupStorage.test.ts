import { startSetupDraft } from './setupDraft';
import {
  initialSetupStep,
  loadSetupDraft,
  readSetupResumeState,
  setupCompletedKey,
  setupDraftKey,
  setupSchemaKey,
  setupStepKey,
  storeSetupCompleted,
  storeSetupDraft,
} from './setupStorage';

function stored(entries: Record<string, string>) {
  for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
}

const withoutIds = (draft: ReturnType<typeof loadSetupDraft>) => ({ ...draft, users: draft.users.map(({ id: _id, ...user }) => user) });

beforeEach(() => localStorage.clear());
afterEach(() => vi.restoreAllMocks());

describe('loadSetupDraft', () => {
  it.each([
    ['nothing stored', null],
    ['text that is not JSON', '{"businessName": "Tienda'],
    ['JSON that is not an object', '"Tienda"'],
  ])('gives the start values for %s', (_case, text) => {
    if (text !== null) stored({ [setupDraftKey]: text });
    expect(withoutIds(loadSetupDraft())).toEqual(withoutIds(startSetupDraft()));
  });

  it('makes one Dirección user of an older draft with a contact', () => {
    stored({
      [setupDraftKey]: JSON.stringify({ businessName: 'Tienda Sol', contactName: ' Ana Ruiz ', contactEmail: ' ana.ruiz@sol.co ' }),
    });
    const draft = loadSetupDraft();
    expect(draft.businessName).toBe('Tienda Sol');
    expect(draft.branchName).toBe('Principal');
    expect(draft.users).toEqual([
      expect.objectContaining({ displayName: 'Ana Ruiz', email: 'ana.ruiz@sol.co', username: 'ana.ruiz', password: '', role: 'direction' }),
    ]);
  });

  it('reads users of older forms: login for username and e-mail, Dirección first, passwords never', () => {
    stored({
      [setupDraftKey]: JSON.stringify({
        users: [
          { id: 'keep-me', displayName: 'Ana', login: 'ana@sol.co', role: 'operator', password: 'secreto1' },
          { displayName: 'Caja', login: 'caja1', role: 'cashier' },
          { displayName: 'Socio', username: ' socio ', email: ' socio@sol.co ', role: 'direction' },
        ],
      }),
    });
    expect(loadSetupDraft().users).toEqual([
      expect.objectContaining({ id: 'keep-me', username: 'ana', email: 'ana@sol.co', role: 'direction', password: '' }),
      expect.objectContaining({ username: 'caja1', email: '', role: 'operator' }),
      expect.objectContaining({ username: 'socio', email: 'socio@sol.co', role: 'direction' }),
    ]);
  });

  it.each([
    ['drops names that are not choices', ['Nequi / Daviplata', 'Bitcoin', 'Efectivo', 7], ['Nequi / Daviplata', 'Efectivo']],
    ['keeps an emptied list', [], []],
    ['starts over from a value that is not a list', 'Efectivo', ['Efectivo', 'Tarjeta', 'Transferencia']],
  ])('payment methods: %s', (_case, methods, expected) => {
    stored({ [setupDraftKey]: JSON.stringify({ paymentMethods: methods }) });
    expect(loadSetupDraft().paymentMethods).toEqual(expected);
  });
});

describe('storing the draft', () => {
  it('blanks every password and writes the schema', () => {
    const draft = startSetupDraft();
    draft.users[0].password = 'secreto1';
    storeSetupDraft(draft);
    expect(localStorage.getItem(setupDraftKey)).not.toContain('secreto1');
    expect(JSON.parse(localStorage.getItem(setupDraftKey)!).users[0].password).toBe('');
    expect(draft.users[0].password).toBe('secreto1');
    expect(localStorage.getItem(setupSchemaKey)).toBe('3');
  });

  it('drops the draft and step once the tenant is created', () => {
    stored({ [setupDraftKey]: '{}', [setupStepKey]: '4' });
    storeSetupCompleted();
    expect(localStorage.getItem(setupCompletedKey)).toBe('true');
    expect(localStorage.getItem(setupDraftKey)).toBeNull();
    expect(localStorage.getItem(setupStepKey)).toBeNull();
  });

  it('ignores storage that refuses every read and write', () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new DOMException('denied', 'SecurityError');
    });
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError');
    });
    expect(() => storeSetupDraft(startSetupDraft())).not.toThrow();
    expect(loadSetupDraft().branchName).toBe('Principal');
    expect(initialSetupStep()).toBe(0);
    expect(readSetupResumeState()).toBeNull();
  });
});

describe('the step to resume', () => {
  it.each([
    ['3', '12', 8],
    ['3', 'x', 0],
    ['3', '4.7', 4],
    ['3', '-2', 0],
    ['2', '5', 0],
    [null, '5', 0],
  ])('schema %s with step %s resumes at index %i', (schema, step, index) => {
    stored({ [setupStepKey]: step, ...(schema === null ? {} : { [setupSchemaKey]: schema }) });
    expect(initialSetupStep()).toBe(index);
  });

  it('keeps the stored draft under another schema', () => {
    stored({ [setupSchemaKey]: '2', [setupStepKey]: '5', [setupDraftKey]: JSON.stringify({ businessName: 'Tienda Sol' }) });
    expect(initialSetupStep()).toBe(0);
    expect(loadSetupDraft().businessName).toBe('Tienda Sol');
  });
});

describe('readSetupResumeState', () => {
  it.each<[string, Record<string, string>, { step: number } | null]>([
    ['no draft', { [setupStepKey]: '3' }, null],
    ['a created tenant', { [setupDraftKey]: '{}', [setupStepKey]: '3', [setupCompletedKey]: 'true' }, null],
    ['a draft at index 3', { [setupDraftKey]: '{}', [setupStepKey]: '3' }, { step: 4 }],
    ['a draft beyond the last step', { [setupDraftKey]: '{}', [setupStepKey]: '40' }, { step: 9 }],
    ['a draft with an unreadable step', { [setupDraftKey]: '{}', [setupStepKey]: 'x' }, { step: 1 }],
    ['a draft without a step', { [setupDraftKey]: '{}' }, { step: 1 }],
  ])('%s', (_case, entries, state) => {
    stored(entries);
    expect(readSetupResumeState()).toEqual(state);
  });
});
