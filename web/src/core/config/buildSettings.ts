// Settings fixed when the application is built (Vite environment variables;
// the documented defaults live in web/.env). No operator can change them.

interface BuiltInBrandSettings {
  name: string;
  logoUrl: string;
  taxIdText: string;
  colors: Record<string, string>;
}

/** Hosts of the official pages the electronic-invoicing links open (always https). */
export interface OfficialLinkHosts {
  dianMicrosite: string;
  dianCatalogTest: string;
  dianCatalogProduction: string;
  dianMainSite: string;
  certificateVendor: string;
}

export interface BuildSettings {
  remoteApiBaseUrl: string;
  hostedProjectUrl: string;
  hostedPublishableKey: string;
  syntheticUsernameDomain: string;
  legacyDataTenantId: string;
  tenantSupportBaseUrl: string;
  /** The tax authority's published answer on withholding at source, opened from the purchase withholdings. */
  dianWithholdingSourceUrl: string;
  officialLinkHosts: OfficialLinkHosts;
  /** The certificate vendor's page on what it asks for a signing certificate. */
  certificateVendorRequirementsUrl: string;
  builtInBrand: BuiltInBrandSettings;
  /** The maker's web site, printed at the foot of documents. */
  makerSiteUrl: string;
}

function setting(value: string | undefined): string {
  return (value ?? '').trim();
}

function originSetting(value: string | undefined): string {
  return setting(value).replace(/\/+$/, '');
}

// Where the tenant-support service listens when no origin is configured.
const localTenantSupportOrigin = 'http://127.0.0.1:3100';

function colorsSetting(value: string | undefined): Record<string, string> {
  const text = setting(value);
  if (!text) return {};
  const parsed: unknown = JSON.parse(text);
  if (typeof parsed !== 'object' || parsed === null || Array.isArray(parsed)) {
    throw new Error('VITE_BUILT_IN_BRAND_COLORS must be a JSON object of colour texts.');
  }
  return Object.fromEntries(
    Object.entries(parsed).filter((entry): entry is [string, string] => typeof entry[1] === 'string'),
  );
}

const env = import.meta.env;

export const buildSettings: BuildSettings = {
  remoteApiBaseUrl: originSetting(env.VITE_REMOTE_API_BASE_URL),
  hostedProjectUrl: originSetting(env.VITE_HOSTED_PROJECT_URL),
  hostedPublishableKey: setting(env.VITE_HOSTED_PUBLISHABLE_KEY),
  syntheticUsernameDomain: setting(env.VITE_SYNTHETIC_USERNAME_DOMAIN),
  legacyDataTenantId: setting(env.VITE_LEGACY_DATA_TENANT_ID),
  tenantSupportBaseUrl: originSetting(env.VITE_TENANT_SUPPORT_BASE_URL) || localTenantSupportOrigin,
  dianWithholdingSourceUrl: setting(env.VITE_DIAN_WITHHOLDING_SOURCE_URL),
  officialLinkHosts: {
    dianMicrosite: setting(env.VITE_DIAN_MICROSITE_HOST),
    dianCatalogTest: setting(env.VITE_DIAN_CATALOG_TEST_HOST),
    dianCatalogProduction: setting(env.VITE_DIAN_CATALOG_PRODUCTION_HOST),
    dianMainSite: setting(env.VITE_DIAN_MAIN_SITE_HOST),
    certificateVendor: setting(env.VITE_CERTIFICATE_VENDOR_HOST),
  },
  certificateVendorRequirementsUrl: setting(env.VITE_CERTIFICATE_VENDOR_REQUIREMENTS_URL),
  builtInBrand: {
    name: setting(env.VITE_BUILT_IN_BRAND_NAME),
    logoUrl: setting(env.VITE_BUILT_IN_BRAND_LOGO_URL),
    taxIdText: setting(env.VITE_BUILT_IN_BRAND_TAX_ID),
    colors: colorsSetting(env.VITE_BUILT_IN_BRAND_COLORS),
  },
  makerSiteUrl: setting(env.VITE_MAKER_SITE_URL),
};
