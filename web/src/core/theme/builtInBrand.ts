import { buildSettings } from '../config/buildSettings';
import { brandColorFields, brandColorOf, defaultBrandTheme, type TenantBranding } from './tenantBranding';

// The one brand built into the application, chosen by tenant name; its values are build settings.
// A colour the settings leave out (or give in another form than "#RRGGBB") is the default theme's.
function builtInTheme(): Readonly<TenantBranding> {
  const { logoUrl, taxIdText, colors } = buildSettings.builtInBrand;
  const theme: TenantBranding = {
    ...defaultBrandTheme,
    logoPath: null,
    logoUrl: logoUrl || null,
    taxId: taxIdText || null,
  };
  for (const { field } of brandColorFields) {
    const configured = brandColorOf(colors[field]);
    if (configured !== null) theme[field] = configured;
  }
  return Object.freeze(theme);
}

/** The text a tenant's name must contain to get the built-in brand. */
export const builtInBrandName: string = buildSettings.builtInBrand.name;

export const builtInBrandTheme: Readonly<TenantBranding> = builtInTheme();
