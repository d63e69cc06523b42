import type { InputHTMLAttributes, ReactNode, Ref } from 'react';
import { Field } from './Field';

type InputProps = Omit<InputHTMLAttributes<HTMLInputElement>, 'id' | 'className' | 'aria-describedby' | 'aria-invalid'>;

export interface TextFieldProps extends InputProps {
  label: ReactNode;
  hideLabel?: boolean;
  hint?: ReactNode;
  error?: string | null;
  trailing?: ReactNode;
  fieldClassName?: string;
  ref?: Ref<HTMLInputElement>;
}

/** A text, e-mail or password input inside a `Field`; every other prop goes to the input. */
export function TextField({ label, hideLabel, hint, error, trailing, fieldClassName, ...input }: TextFieldProps) {
  return (
    <Field label={label} hideLabel={hideLabel} hint={hint} error={error} trailing={trailing} className={fieldClassName}>
      {(control) => <input {...input} {...control} />}
    </Field>
  );
}
