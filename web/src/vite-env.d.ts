/// <reference types="vite/client" />

interface ImportMetaEnv {
  readonly VITE_REMOTE_API_BASE_URL?: string;
  readonly VITE_HOSTED_PROJECT_URL?: string;
  readonly VITE_HOSTED_PUBLISHABLE_KEY?: string;
  readonly VITE_SYNTHETIC_USERNAME_DOMAIN?: string;
  readonly VITE_LEGACY_DATA_TENANT_ID?: string;
  readonly VITE_TENANT_SUPPORT_BASE_URL?: string;
  readonly VITE_DIAN_WITHHOLDING_SOURCE_URL?: string;
  readonly VITE_DIAN_MICROSITE_HOST?: string;
  readonly VITE_DIAN_CATALOG_TEST_HOST?: string;
  readonly VITE_DIAN_CATALOG_PRODUCTION_HOST?: string;
  readonly VITE_DIAN_MAIN_SITE_HOST?: string;
  readonly VITE_CERTIFICATE_VENDOR_HOST?: string;
  readonly VITE_CERTIFICATE_VENDOR_REQUIREMENTS_URL?: string;
  readonly VITE_BUILT_IN_BRAND_NAME?: string;
  readonly VITE_BUILT_IN_BRAND_LOGO_URL?: string;
  readonly VITE_BUILT_IN_BRAND_TAX_ID?: string;
  readonly VITE_BUILT_IN_BRAND_COLORS?: string;
  readonly VITE_MAKER_SITE_URL?: string;
  readonly VITE_ASSISTANT_ENABLED?: string;
}

interface ImportMeta {
  readonly env: ImportMetaEnv;
}
