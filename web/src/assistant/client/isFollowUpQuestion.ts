import { wholeWords } from './wholeWords';

// Tells a question that leans on the one before ("¿y los de ayer?") from a new one, so that the
// last standalone question stays the one the service hears as "previous".
const beginsWithExclusion = /^(?:a parte de|aparte de|sin contar|excepto|excluyendo|excluye)(?![\p{L}\p{N}_])/u;
const namesASubject = wholeWords([
  'cartera',
  'inventarios?',
  'clientes?',
  'ventas?',
  'compras?',
  'stock',
  'documento',
  'factura',
  'proveedor[\\p{L}\\p{N}_]*',
]);
const beginsWithConnective = /^(?:y|pero|entonces) /u;
const pointsBack = /esa no fue|eso no fue|pregunta anterior|lo anterior|cuanto le|cual de ellos/u;
const longestFollowUp = 180;

function fold(text: string): string {
  return text
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .trim()
    .toLowerCase()
    .replace(/^[¿¡\s]+/u, '');
}

export function isFollowUpQuestion(text: string): boolean {
  const folded = fold(text);
  if (beginsWithExclusion.test(folded)) return true;
  if (namesASubject.test(folded)) return false;
  return folded.length <= longestFollowUp && (beginsWithConnective.test(folded) || pointsBack.test(folded));
}
