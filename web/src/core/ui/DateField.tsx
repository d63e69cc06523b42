import type { ReactNode } from 'react';
import { DateInput, type DateInputProps } from './DateInput';
import { Field } from './Field';

export interface DateFieldProps extends Omit<DateInputProps, 'id' | 'className' | 'aria-describedby' | 'aria-invalid'> {
  label: ReactNode;
  hideLabel?: boolean;
  hint?: ReactNode;
  error?: string | null;
  fieldClassName?: string;
}

/** A labelled `DateInput` inside a `Field`: "dd/mm/aaaa" on screen, YYYY-MM-DD as its value. */
export function DateField({ label, hideLabel, hint, error, fieldClassName, ...input }: DateFieldProps) {
  return (
    <Field label={label} hideLabel={hideLabel} hint={hint} error={error} className={fieldClassName}>
      {(control) => <DateInput {...input} {...control} />}
    </Field>
  );
}
