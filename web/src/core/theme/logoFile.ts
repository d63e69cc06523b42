const acceptedLogoTypes = new Set(['image/jpeg', 'image/png', 'image/webp']);

export const maxLogoBytes = 2 * 1024 * 1024;

export function isAcceptedLogoType(file: { type: string }): boolean {
  return acceptedLogoTypes.has(file.type);
}

/** The storage bucket of tenant logos, and how long a signed address of one stays valid. */
export const logoBucket = 'tenant-branding';
export const logoAddressSeconds = 3600;
