const acceptedLogoTypes = new Set(['image/jpeg', 'image/png', 'image/webp']);

export const maxLogoBytes = 2 * 1024 * 1024;

export function isAcceptedLogoType(file: { type: string }): boolean {
  return acceptedLogoTypes.has(file.type);
}
