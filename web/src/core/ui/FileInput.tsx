import { useRef, type InputHTMLAttributes, type Ref } from 'react';
import styles from './FileInput.module.css';
import { sharedRef } from './sharedRef';

export interface FileInputProps extends Omit<InputHTMLAttributes<HTMLInputElement>, 'type' | 'value'> {
  /** The name of the file the page holds, or "" for none. */
  fileName: string;
  ref?: Ref<HTMLInputElement>;
}

const fileInputTexts = { choose: 'Elegir archivo', none: 'Ningún archivo elegido' } as const;

/**
 * A file chooser in Spanish and in the theme: the browser's own writes "Choose File" and "No file
 * chosen" in the browser's language. The real input stays in the tab order and holds the label, so
 * it is reached and read as before; the box beside it shows the button and the chosen file.
 */
export function FileInput({ fileName, className, disabled, ref, ...input }: FileInputProps) {
  const element = useRef<HTMLInputElement | null>(null);
  return (
    <span className={[styles.box, className].filter(Boolean).join(' ')} data-disabled={disabled || undefined} onClick={() => element.current?.click()}>
      <input
        {...input}
        ref={sharedRef(element, ref)}
        type="file"
        disabled={disabled}
        className={styles.input}
        // The box passes its clicks to the input; the input's own click must not come back to it.
        onClick={(event) => event.stopPropagation()}
      />
      <span className={styles.button} aria-hidden="true">
        {fileInputTexts.choose}
      </span>
      <span className={styles.name} aria-hidden="true">
        {fileName || fileInputTexts.none}
      </span>
    </span>
  );
}
