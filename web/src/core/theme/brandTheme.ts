import { builtInBrandName, builtInBrandTheme } from './builtInBrand';
import { brandColorFields, brandColorOf, defaultBrandTheme, type TenantBranding } from './tenantBranding';

const combiningMarks = /[\u0300-\u036f]/g;

function foldName(name: string): string {
  return name.normalize('NFD').replace(combiningMarks, '').toLocaleLowerCase('es-CO');
}

const foldedBuiltInName = foldName(builtInBrandName);

export function isBuiltInBrandName(tenantName: string): boolean {
  // Without a configured name no tenant is the built-in brand (every text contains the empty one).
  return foldedBuiltInName !== '' && foldName(tenantName).includes(foldedBuiltInName);
}

export function brandThemeForTenantName(tenantName: string): TenantBranding {
  return { ...(isBuiltInBrandName(tenantName) ? builtInBrandTheme : defaultBrandTheme) };
}

function trimmedText(value: unknown): string | null {
  if (typeof value !== 'string') return null;
  const trimmed = value.trim();
  return trimmed === '' ? null : trimmed;
}

function holdsExactlyTheDefaultPalette(row: Record<string, unknown>): boolean {
  return brandColorFields.every(({ field, column }) => {
    const value = row[column];
    return typeof value === 'string' && value.toUpperCase() === defaultBrandTheme[field];
  });
}

/** The branding of a tenant from its `tenant_branding` row (or a list whose first element is the row). */
export function brandingFromRow(row: unknown, tenantName: string): TenantBranding {
  const base = brandThemeForTenantName(tenantName);
  const record: unknown = Array.isArray(row) ? row[0] : row;
  if (record === null || typeof record !== 'object') return base;
  const columns = record as Record<string, unknown>;

  // A built-in brand tenant whose row was saved with the stock palette keeps its own colours.
  const ignoreColors = isBuiltInBrandName(tenantName) && holdsExactlyTheDefaultPalette(columns);
  const branding: TenantBranding = { ...base };
  if (!ignoreColors) {
    for (const { field, column } of brandColorFields) {
      const color = brandColorOf(columns[column]);
      if (color !== null) branding[field] = color;
    }
  }
  branding.logoPath = trimmedText(columns.logo_path);
  branding.taxId = trimmedText(columns.tax_id) ?? base.taxId;
  return branding;
}

export function withSignedLogo(branding: TenantBranding, address: string | null | undefined): TenantBranding {
  return address ? { ...branding, logoUrl: address } : branding;
}
