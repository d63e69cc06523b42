/** The text of a failure to show in the transcript: its own message, or the fallback of the step. */
export function failureText(error: unknown, fallback: string): string {
  return error instanceof Error && error.message ? error.message : fallback;
}
