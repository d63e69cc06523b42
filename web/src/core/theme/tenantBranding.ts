// The tenant's brand: twelve colours ("#" and six upper-case hex digits), its logo and its tax id text.
export interface TenantBranding {
  accentColor: string;
  accentDarkColor: string;
  accentHoverColor: string;
  accentSoftColor: string;
  borderColor: string;
  mutedColor: string;
  sidebarColor: string;
  sidebarDeepColor: string;
  successColor: string;
  surfaceColor: string;
  surfaceMutedColor: string;
  textColor: string;
  /** Path of the logo in the "tenant-branding" storage bucket. */
  logoPath: string | null;
  /** Address of the logo to show (a signed address of `logoPath`, or a shipped image). */
  logoUrl: string | null;
  taxId: string | null;
}

const hexColor = /^#[0-9a-fA-F]{6}$/;

/** A colour given as "#RRGGBB" in its stored upper-case form; null for any other value. */
export function brandColorOf(value: unknown): string | null {
  return typeof value === 'string' && hexColor.test(value) ? value.toUpperCase() : null;
}

export type BrandColorField = Exclude<keyof TenantBranding, 'logoPath' | 'logoUrl' | 'taxId'>;

/** Each brand colour with its column in `tenant_branding` and its stylesheet variable. */
export const brandColorFields: ReadonlyArray<{
  field: BrandColorField;
  column: string;
  cssVariable: string;
}> = [
  { field: 'accentColor', column: 'accent_color', cssVariable: '--color-accent' },
  { field: 'accentDarkColor', column: 'accent_dark_color', cssVariable: '--color-accent-dark' },
  { field: 'accentHoverColor', column: 'accent_hover_color', cssVariable: '--color-accent-hover' },
  { field: 'accentSoftColor', column: 'accent_soft_color', cssVariable: '--color-accent-soft' },
  { field: 'borderColor', column: 'border_color', cssVariable: '--color-border' },
  { field: 'mutedColor', column: 'muted_color', cssVariable: '--color-muted' },
  { field: 'sidebarColor', column: 'sidebar_color', cssVariable: '--color-sidebar' },
  { field: 'sidebarDeepColor', column: 'sidebar_deep_color', cssVariable: '--color-sidebar-deep' },
  { field: 'successColor', column: 'success_color', cssVariable: '--color-success' },
  { field: 'surfaceColor', column: 'surface_color', cssVariable: '--color-surface' },
  { field: 'surfaceMutedColor', column: 'surface_muted_color', cssVariable: '--color-surface-muted' },
  { field: 'textColor', column: 'text_color', cssVariable: '--color-text' },
];

export const defaultBrandTheme: Readonly<TenantBranding> = Object.freeze({
  accentColor: '#0A7DB8',
  accentDarkColor: '#0B3657',
  accentHoverColor: '#075F8D',
  accentSoftColor: '#E8F5FB',
  borderColor: '#D8E0E8',
  mutedColor: '#627083',
  sidebarColor: '#172333',
  sidebarDeepColor: '#0C141F',
  successColor: '#287A58',
  surfaceColor: '#F5F7FA',
  surfaceMutedColor: '#EDF1F5',
  textColor: '#101C2C',
  logoPath: null,
  logoUrl: null,
  taxId: null,
});
