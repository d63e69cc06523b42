import { newSetupUser } from './setupUser';

describe('newSetupUser', () => {
  afterEach(() => vi.unstubAllGlobals());

  it('starts blank as an operator, with a fresh id each time', () => {
    const first = newSetupUser();
    expect(first).toMatchObject({ displayName: '', username: '', email: '', password: '', role: 'operator' });
    expect(newSetupUser('direction').role).toBe('direction');
    expect(newSetupUser().id).not.toBe(first.id);
  });

  it('makes its own unique id where the browser offers no UUIDs', () => {
    vi.stubGlobal('crypto', {});
    const ids = [newSetupUser().id, newSetupUser().id];
    expect(ids[0]).toMatch(/^setup-user-\d+-[0-9a-f]{8}$/);
    expect(ids[1]).not.toBe(ids[0]);
  });
});
