// @vitest-environment node
import { brandCssVariables } from './brandCssVariables';
import { brandingFromRow, brandThemeForTenantName, isBuiltInBrandName, withSignedLogo } from './brandTheme';
import { defaultBrandTheme, type TenantBranding } from './tenantBranding';

vi.mock('../config/buildSettings', () => ({
  buildSettings: {
    builtInBrand: {
      name: 'Velmóra',
      logoUrl: '/brands/velmora/logo-light.png',
      taxIdText: 'NIT 901.482.317-5',
      colors: { accentColor: '#8a3b5c', sidebarColor: '#2A1620', textColor: 'plum' },
    },
  },
}));

const builtIn: TenantBranding = {
  ...defaultBrandTheme,
  accentColor: '#8A3B5C',
  sidebarColor: '#2A1620',
  logoUrl: '/brands/velmora/logo-light.png',
  taxId: 'NIT 901.482.317-5',
};

const defaultPaletteRow = {
  accent_color: '#0a7db8',
  accent_dark_color: '#0B3657',
  accent_hover_color: '#075F8D',
  accent_soft_color: '#E8F5FB',
  border_color: '#D8E0E8',
  muted_color: '#627083',
  sidebar_color: '#172333',
  sidebar_deep_color: '#0C141F',
  success_color: '#287A58',
  surface_color: '#F5F7FA',
  surface_muted_color: '#EDF1F5',
  text_color: '#101C2C',
};

describe('brand of a tenant', () => {
  it.each([
    ['Velmora', true],
    ['Tiendas VELMORA Centro', true],
    ['Velmóra S.A.S.', true],
    ['Vel mora', false],
    ['Ferretería Central', false],
  ])('%j is the built-in brand: %s', (name, expected) => {
    expect(isBuiltInBrandName(name)).toBe(expected);
  });

  it('gives copies that callers may change', () => {
    const theme = brandThemeForTenantName('Ferretería Central');
    theme.accentColor = '#000000';
    expect(brandThemeForTenantName('Ferretería Central')).toEqual(defaultBrandTheme);
  });
});

describe('brandingFromRow', () => {
  it.each<[string, unknown, string, TenantBranding]>([
    ['no row keeps the base', null, 'Ferretería Central', { ...defaultBrandTheme }],
    ['a text row keeps the base', 'row', 'Velmora', builtIn],
    [
      'colours are taken in upper case; names and short forms keep the base',
      { accent_color: '#1a2b3c', border_color: 'red', muted_color: '#abc', text_color: ' #112233' },
      'Ferretería Central',
      { ...defaultBrandTheme, accentColor: '#1A2B3C' },
    ],
    [
      'the first element of a list is the row; logo path and tax id are trimmed',
      [{ success_color: '#00AA00', logo_path: '  tenant-1/logo.png ', tax_id: ' NIT 800.1-2 ' }, { success_color: '#FFFFFF' }],
      'Ferretería Central',
      { ...defaultBrandTheme, successColor: '#00AA00', logoPath: 'tenant-1/logo.png', taxId: 'NIT 800.1-2' },
    ],
    [
      'an empty logo path and tax id fall back',
      { logo_path: '   ', tax_id: '' },
      'Velmora',
      builtIn,
    ],
    [
      'the stock palette does not override the built-in colours, its tax id does',
      { ...defaultPaletteRow, tax_id: 'NIT 902.000.111-3' },
      'Velmóra Norte',
      { ...builtIn, taxId: 'NIT 902.000.111-3' },
    ],
    [
      'one colour away from the stock palette overrides the built-in colours',
      { ...defaultPaletteRow, accent_color: '#FF0000' },
      'Velmora',
      { ...builtIn, ...defaultBrandTheme, accentColor: '#FF0000', logoUrl: builtIn.logoUrl, taxId: builtIn.taxId },
    ],
    [
      'other tenants take the stock palette as written',
      defaultPaletteRow,
      'Ferretería Central',
      { ...defaultBrandTheme },
    ],
  ])('%s', (_, row, tenantName, expected) => {
    expect(brandingFromRow(row, tenantName)).toEqual(expected);
  });

  it('puts a signed logo address in place and sets the twelve variables', () => {
    const branding = withSignedLogo(brandingFromRow({ accent_color: '#123456' }, 'Otra'), 'https://signed/logo');
    expect(branding.logoUrl).toBe('https://signed/logo');
    expect(withSignedLogo(branding, null)).toBe(branding);
    const variables = brandCssVariables(branding);
    expect(Object.keys(variables)).toHaveLength(12);
    expect(variables['--color-accent']).toBe('#123456');
    expect(variables['--color-surface-muted']).toBe('#EDF1F5');
  });
});
