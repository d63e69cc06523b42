import { useState } from 'react';

interface LineNumberInputProps {
  label: string;
  value: number;
  min: number;
  step: number;
  onChange(text: string): void;
}

/**
 * A number of the lines table. The line stores its value on every keystroke, while the field shows
 * what is being typed, so clearing it to type anew is not turned into the minimum under the cursor.
 */
export function LineNumberInput({ label, value, min, step, onChange }: LineNumberInputProps) {
  const [typing, setTyping] = useState<string | null>(null);
  return (
    <input
      type="number"
      aria-label={label}
      min={min}
      step={step}
      value={typing ?? String(value)}
      onChange={(event) => {
        setTyping(event.target.value);
        onChange(event.target.value);
      }}
      onBlur={() => setTyping(null)}
    />
  );
}
