// Characters XML 1.0 cannot hold at all (controls other than tab, line feed and carriage return,
// and U+FFFE, U+FFFF): a workbook containing one is refused by spreadsheet programs, so they are dropped.
/* eslint-disable no-control-regex -- these patterns exist to find control characters */
const unrepresentable = /[\u0000-\u0008\u000b\u000c\u000e-\u001f\ufffe\uffff]/g;
const needsWork = /[&<>"'\u0000-\u0008\u000b\u000c\u000e-\u001f\ufffe\uffff]/;
/* eslint-enable no-control-regex */
const markup = /[&<>"']/g;
const entities: Record<string, string> = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&apos;' };

export function withoutUnrepresentableCharacters(text: string): string {
  return text.replace(unrepresentable, '');
}

/** Text made safe for XML content and attribute values. */
export function escapeXmlText(text: string): string {
  if (!needsWork.test(text)) return text;
  return withoutUnrepresentableCharacters(text).replace(markup, (character) => entities[character]);
}
