import { describe, expect, it, vi } from 'vitest';
import { displayDocumentNumber, isLegacyCustomer, isLegacyDataTenant, isPlaceholderDocument } from './legacyIdentity';

vi.mock('../core/config/buildSettings', () => ({ buildSettings: { legacyDataTenantId: 'tenant-legacy' } }));

describe('legacy identity', () => {
  it.each([
    ['tenant-legacy', true],
    ['tenant-other', false],
    ['', false],
  ])('isLegacyDataTenant(%j) is %s', (tenantId, expected) => {
    expect(isLegacyDataTenant(tenantId)).toBe(expected);
  });

  it.each([
    ['SIN-ID-CLI-0042', true, 'Sin identificación'],
    ['sin-id-cli-0042', false, 'sin-id-cli-0042'],
    ['900111222', false, '900111222'],
    ['', false, 'Sin identificación'],
    [null, false, 'Sin identificación'],
  ])('document %j: placeholder %s, read as %j', (document, placeholder, shown) => {
    expect(isPlaceholderDocument(document)).toBe(placeholder);
    expect(displayDocumentNumber(document)).toBe(shown);
  });

  it('tells an imported customer by its text profile id, linked or not', () => {
    expect(isLegacyCustomer({ legacyProfileId: 'legacy-1' })).toBe(true);
    expect(isLegacyCustomer({ legacyProfileId: '' })).toBe(true);
    expect(isLegacyCustomer({})).toBe(false);
  });
});
