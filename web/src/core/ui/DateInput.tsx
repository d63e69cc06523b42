import { useEffect, useRef, useState, type InputHTMLAttributes, type Ref } from 'react';
import { sharedRef } from './sharedRef';
import { isoOfTypedDate, shapeTypedDate, typedDatePlaceholder, typedDateText } from './typedDate';

type NativeProps = Omit<InputHTMLAttributes<HTMLInputElement>, 'type' | 'value' | 'defaultValue' | 'onChange' | 'min' | 'max'>;

export interface DateInputProps extends NativeProps {
  /** YYYY-MM-DD, or "" for no date. */
  value: string;
  /** The YYYY-MM-DD typed, or "" while the text is not a whole date. */
  onChange?(value: string): void;
  min?: string;
  max?: string;
  ref?: Ref<HTMLInputElement>;
}

function rangeProblem(value: string, min: string | undefined, max: string | undefined): string {
  if (value && min && value < min) return `Usa una fecha desde el ${typedDateText(min)}.`;
  if (value && max && value > max) return `Usa una fecha hasta el ${typedDateText(max)}.`;
  return '';
}

/**
 * A date typed as "dd/mm/aaaa" whatever the browser's language, for the value YYYY-MM-DD that the
 * pages send. The browser's own date input writes the date in the browser's language ("mm/dd/yyyy"
 * in an English one) and the lang of the page does not change it, so the text is this field's own.
 * The range and an unfinished date are refused as a form submission checks them.
 */
export function DateInput({ value, onChange, min, max, onBlur, ref, ...input }: DateInputProps) {
  const [text, setText] = useState(() => typedDateText(value));
  const [shownValue, setShownValue] = useState(value);
  const element = useRef<HTMLInputElement | null>(null);
  // A new value from the page (another period, a reset) replaces what the field shows.
  if (value !== shownValue) {
    setShownValue(value);
    if (isoOfTypedDate(text) !== value) setText(typedDateText(value));
  }

  const unfinished = text.trim() !== '' && isoOfTypedDate(text) === '';
  const problem = unfinished ? `Escribe la fecha como ${typedDatePlaceholder}.` : rangeProblem(value, min, max);
  useEffect(() => element.current?.setCustomValidity(problem), [problem]);

  return (
    <input
      {...input}
      ref={sharedRef(element, ref)}
      type="text"
      // Kept on the element, as the browser's date input has them, for whoever reads the range there.
      min={min}
      max={max}
      inputMode="numeric"
      autoComplete="off"
      placeholder={typedDatePlaceholder}
      maxLength={10}
      value={text}
      onChange={(event) => {
        const shaped = shapeTypedDate(event.target.value, text);
        const typed = isoOfTypedDate(shaped);
        // A pasted YYYY-MM-DD shows as the field writes dates.
        setText(typed && !shaped.includes('/') ? typedDateText(typed) : shaped);
        if (typed !== value) onChange?.(typed);
      }}
      onBlur={(event) => {
        // A whole date reads back in its two-digit form ("9/3/2026" as "09/03/2026").
        if (isoOfTypedDate(text) === value && value) setText(typedDateText(value));
        onBlur?.(event);
      }}
    />
  );
}
