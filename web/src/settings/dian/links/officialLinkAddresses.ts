import { buildSettings, type OfficialLinkHosts } from '../../../core/config/buildSettings';

// The official pages, named by the keys the desktop's link table knows: hosts are
// build settings shared with the desktop, paths are the same as in that table.
export type OfficialLinkKey =
  | 'dian-guide'
  | 'dian-portal'
  | 'dian-requirements'
  | 'andes-certificate'
  | 'dian-production-portal'
  | 'dian-current-requirements';

const officialLinkPlaces: Record<OfficialLinkKey, { host: keyof OfficialLinkHosts; path: string }> = {
  'dian-guide': {
    host: 'dianMicrosite',
    path: '/sistema-de-facturacion-electronica/instructivo-de-registro-y-habilitacion-en-factura-electronica-dian/',
  },
  'dian-portal': { host: 'dianCatalogTest', path: '/User/Login' },
  'dian-requirements': {
    host: 'dianMicrosite',
    path: '/sistema-de-facturacion-electronica/que-requieres-para-factura-electronicamente/',
  },
  'andes-certificate': { host: 'certificateVendor', path: '/auth/login' },
  'dian-production-portal': { host: 'dianCatalogProduction', path: '/User/Login' },
  'dian-current-requirements': {
    host: 'dianMainSite',
    path: '/impuestos/factura-electronica/como-hacerlo/Paginas/ser-facturador-electronico.aspx',
  },
};

export function officialLinkHost(key: OfficialLinkKey): string {
  return buildSettings.officialLinkHosts[officialLinkPlaces[key].host];
}

export const officialLinkAddresses = Object.fromEntries(
  Object.entries(officialLinkPlaces).map(([key, place]) => [key, `https://${officialLinkHost(key as OfficialLinkKey)}${place.path}`]),
) as Record<OfficialLinkKey, string>;

/** "Consultar requisitos en Andes SCD": a vendor page outside the desktop's table, with its own setting. */
export const certificateVendorRequirementsAddress = buildSettings.certificateVendorRequirementsUrl;
