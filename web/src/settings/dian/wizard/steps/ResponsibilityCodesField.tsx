// The fiscal responsibility codes, typed as one text and kept as a list.
import { useState } from 'react';
import { TextField } from '../../../../core/ui/TextField';

/** The responsibility codes as typed: upper case, split at commas, trimmed, no empty pieces. */
function responsibilityCodes(text: string): string[] {
  return text
    .toUpperCase()
    .split(',')
    .map((code) => code.trim())
    .filter(Boolean);
}

interface ResponsibilityCodesFieldProps {
  codes: string[];
  disabled: boolean;
  onChange(codes: string[]): void;
}

/**
 * Keeps the text as typed, so the comma before a second code survives until the code is typed;
 * a list that changes from outside (a new read, another tenant) replaces the text.
 */
export function ResponsibilityCodesField({ codes, disabled, onChange }: ResponsibilityCodesFieldProps) {
  const [text, setText] = useState(() => codes.join(', '));
  const shown = responsibilityCodes(text).join('\n') === codes.join('\n') ? text : codes.join(', ');
  return (
    <TextField
      label="Responsabilidad fiscal DIAN"
      placeholder="R-99-PN"
      hint="Normalmente R-99-PN; usa el código indicado en el RUT."
      value={shown}
      disabled={disabled}
      onChange={(event) => {
        setText(event.target.value);
        onChange(responsibilityCodes(event.target.value));
      }}
    />
  );
}
