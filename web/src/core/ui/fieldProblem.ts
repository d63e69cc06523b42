/** A problem with what was typed, and the field of the form that shows it. */
export interface FieldProblem<Field extends string> {
  field: Field;
  text: string;
}

/** The error text for one field of a form: the problem's when it belongs to that field. */
export function errorFor<Field extends string>(problem: FieldProblem<Field> | null, field: Field): string | null {
  return problem?.field === field ? problem.text : null;
}
