import { TextField } from '../../../core/ui/TextField';

const storedTexts = {
  placeholder: 'Guardado · escribe solo para reemplazar',
  help: 'Guardado de forma segura. Escribe solo para reemplazar.',
};

export interface DianSecretFieldProps {
  label: string;
  help: string;
  stored: boolean;
  value: string;
  onChange(value: string): void;
  disabled: boolean;
  maxLength?: number;
}

/** A protected value: typed only to replace what is stored, never shown back. */
export function DianSecretField({ label, help, stored, value, onChange, disabled, maxLength }: DianSecretFieldProps) {
  return (
    <TextField
      label={label}
      type="password"
      autoComplete="new-password"
      placeholder={stored ? storedTexts.placeholder : undefined}
      hint={stored ? storedTexts.help : help}
      value={value}
      maxLength={maxLength}
      disabled={disabled}
      onChange={(event) => onChange(event.target.value)}
    />
  );
}
