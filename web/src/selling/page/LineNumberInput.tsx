import { useState, type ComponentProps } from 'react';

type LineNumberInputProps = Omit<ComponentProps<'input'>, 'type' | 'value' | 'onChange' | 'aria-label'> & {
  value: number;
  label: string;
  onValue(value: number): void;
};

/**
 * A number typed into a line: the text stays as typed while it is being written (an empty field,
 * "1."), each change goes to the line, and leaving the field shows the line's value again.
 */
export function LineNumberInput({ value, label, onValue, onBlur, ...rest }: LineNumberInputProps) {
  const [text, setText] = useState<string | null>(null);
  return (
    <input
      type="number"
      aria-label={label}
      value={text ?? String(value)}
      {...rest}
      onChange={(event) => {
        setText(event.target.value);
        onValue(event.target.value === '' ? Number.NaN : Number(event.target.value));
      }}
      onBlur={(event) => {
        setText(null);
        onBlur?.(event);
      }}
    />
  );
}
