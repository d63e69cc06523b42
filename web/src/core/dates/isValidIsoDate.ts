const isoDatePattern = /^\d{4}-\d{2}-\d{2}$/;

/** A YYYY-MM-DD calendar date that exists: read at noon UTC it gives back the same text. */
export function isValidIsoDate(text: string): boolean {
  if (!isoDatePattern.test(text)) return false;
  const noon = new Date(`${text}T12:00:00Z`);
  return !Number.isNaN(noon.getTime()) && noon.toISOString().slice(0, 10) === text;
}
