import { describe, expect, it } from 'vitest';
import type { CommercialBootstrap, InventoryBootstrap } from '../../core/records/bootstrapRecords';
import { defaultCreditSettings } from '../../core/records/settingsRecords';
import { settingsDataFrom } from './settingsData';

const inventory = { products: [], groups: [], locations: [{ id: 'location-bodega', name: 'Bodega principal' }], priceLists: [], costsVisible: true } as InventoryBootstrap;

function commercial(changes: Partial<CommercialBootstrap>): CommercialBootstrap {
  return { branches: [], sellers: [], paymentMethods: [], customers: [], billingProfile: {}, repeatedProductLineBehavior: 'merge', ...changes };
}

describe('the page filled from the bootstraps', () => {
  it('lays the stored profile over the defaults, keeping every key it does not carry', () => {
    const { profile } = settingsDataFrom(commercial({ billingProfile: { businessName: 'Tienda Demo S.A.S.', taxId: '900123456', city: 'Medellín' } }), inventory);
    expect(profile).toMatchObject({ businessName: 'Tienda Demo S.A.S.', taxId: '900123456', city: 'Medellín', country: 'Colombia', remittancePrefix: 'REM', electronicPrefix: 'FE', defaultPrintFormat: 'ticket', invoiceRangeFrom: 1 });
  });

  it.each([
    ['no profile at all', { billingProfile: undefined as unknown as CommercialBootstrap['billingProfile'] }],
    ['a profile that is not an object', { billingProfile: 'roto' as unknown as CommercialBootstrap['billingProfile'] }],
  ])('%s gives the defaults', (_case, changes) => {
    expect(settingsDataFrom(commercial(changes), inventory).profile).toMatchObject({ city: 'Bogotá', country: 'Colombia', remittancePrefix: 'REM', businessName: '' });
  });

  it('takes the defaults of the rules the bootstrap leaves out, and the locations from the inventory', () => {
    const data = settingsDataFrom(commercial({}), inventory);
    expect(data.creditSettings).toEqual(defaultCreditSettings);
    expect(data.priceRules).toEqual([]);
    expect(data.repeatedLinesBehavior).toBe('merge');
    expect(data.catalogs.locations).toEqual(inventory.locations);
  });
});
