// What a failed call of the hosted service shows. Errors the database raises carry a code; a
// request that never got an answer has none and only a browser's English text, so it gets ours.
export function hostedErrorText(error: { message?: string; code?: string } | null | undefined, fallback: string): string {
  return error?.code && error.message ? error.message : fallback;
}

// A project without the imported tables answers with one of these: there is nothing to read.
const absentTableCodes = new Set(['42P01', 'PGRST205']);

export function isAbsentTableError(error: { code?: string }): boolean {
  return absentTableCodes.has(error.code ?? '');
}
