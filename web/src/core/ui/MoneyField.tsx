import { useCallback, useLayoutEffect, useRef, type ChangeEvent, type InputHTMLAttributes, type ReactNode, type RefObject } from 'react';
import { formatMoneyInput, parseMoneyInput } from '../money/moneyInput';
import { Field } from './Field';

type InputProps = Omit<
  InputHTMLAttributes<HTMLInputElement>,
  'id' | 'className' | 'aria-describedby' | 'aria-invalid' | 'value' | 'defaultValue' | 'onChange' | 'type' | 'inputMode'
>;

export interface MoneyFieldProps extends InputProps {
  label: ReactNode;
  hideLabel?: boolean;
  hint?: ReactNode;
  error?: string | null;
  /** The text shown, as the field last reported it. */
  value: string;
  /** The shown text and its whole pesos: 0 for an empty field, null for a text that is not an amount. */
  onChange(text: string, amount: number | null): void;
  fieldClassName?: string;
  /** For a page that moves the focus into the field, as an Enter walk does. */
  inputRef?: RefObject<HTMLInputElement | null>;
}

function digitsBefore(text: string, position: number): number {
  return text.slice(0, position).replace(/[^0-9]/g, '').length;
}

function positionAfterDigits(text: string, digits: number): number {
  if (digits === 0) return 0;
  let seen = 0;
  for (let index = 0; index < text.length; index += 1) {
    if (/[0-9]/.test(text[index] ?? '') && (seen += 1) === digits) return index + 1;
  }
  return text.length;
}

/**
 * Whole pesos typed as the operator goes: "1500000" shows as "1.500.000" at once, and the caret
 * stays after the same digit when the grouping points move under it.
 */
export function MoneyField({ label, hideLabel, hint, error, value, onChange, fieldClassName, inputRef: outerRef, ...input }: MoneyFieldProps) {
  const inputRef = useRef<HTMLInputElement>(null);
  const setInput = useCallback(
    (element: HTMLInputElement | null) => {
      inputRef.current = element;
      if (outerRef) outerRef.current = element;
    },
    [outerRef],
  );
  const caretDigits = useRef<number | null>(null);

  useLayoutEffect(() => {
    const element = inputRef.current;
    if (caretDigits.current === null || !element || document.activeElement !== element) return;
    const position = positionAfterDigits(element.value, caretDigits.current);
    caretDigits.current = null;
    element.setSelectionRange(position, position);
  }, [value]);

  function change(event: ChangeEvent<HTMLInputElement>) {
    const typed = event.target.value;
    const text = formatMoneyInput(typed);
    // Only a regrouped amount moves the caret; a text shown as typed keeps it where it is.
    caretDigits.current = text === typed ? null : digitsBefore(typed, event.target.selectionStart ?? typed.length);
    const amount = parseMoneyInput(text);
    onChange(text, Number.isNaN(amount) ? null : amount);
  }

  return (
    <Field label={label} hideLabel={hideLabel} hint={hint} error={error} className={fieldClassName}>
      {(control) => <input autoComplete="off" {...input} {...control} ref={setInput} type="text" inputMode="numeric" value={value} onChange={change} />}
    </Field>
  );
}
