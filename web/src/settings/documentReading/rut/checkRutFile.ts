/** The media types a RUT may come in; the file picker offers exactly these. */
export const rutMediaTypes: readonly string[] = ['application/pdf', 'image/jpeg', 'image/png', 'image/webp'];

const largestRutBytes = 8 * 1024 * 1024;

/** Why the file cannot be read as a RUT, or null when it can. */
export function checkRutFile(file: Pick<Blob, 'type' | 'size'>): string | null {
  if (!rutMediaTypes.includes(file.type)) return 'Sube el RUT en PDF, JPG, PNG o WEBP.';
  if (file.size > largestRutBytes) return 'El RUT debe pesar menos de 8 MB.';
  return null;
}
