// Two confirmations before a catalogue option is deactivated; the default option is flagged in
// both, since what replaces it is the server's decision.
import { useRef, useState } from 'react';
import type { CatalogOption } from '../../core/records/bootstrapRecords';
import { Dialog } from '../../core/ui/Dialog';
import { removeDialogTexts as texts } from './catalogTexts';
import styles from './Catalogs.module.css';

interface RemoveSettingOptionDialogProps {
  option: CatalogOption;
  /** The catalogue's label, such as "Medios de pago". */
  label: string;
  onClose(): void;
  /** Rejects when the removal failed; the page has shown why. */
  onConfirm(): Promise<void>;
}

export function RemoveSettingOptionDialog({ option, label, onClose, onConfirm }: RemoveSettingOptionDialogProps) {
  const [step, setStep] = useState<1 | 2>(1);
  const [removing, setRemoving] = useState(false);
  const cancelButton = useRef<HTMLButtonElement>(null);

  // "Continuar" leaves with the first step; the focus stays in the dialog, on the harmless choice.
  function proceed() {
    setStep(2);
    cancelButton.current?.focus();
  }

  async function confirm() {
    setRemoving(true);
    try {
      await onConfirm();
      onClose();
    } catch {
      // The failure is on the page's message line; the second step stays for another try.
      setRemoving(false);
    }
  }

  const first = step === 1;
  return (
    <Dialog
      className={`remove-setting-dialog ${styles.removeDialog}`}
      kicker={texts.step(step)}
      title={first ? texts.firstTitle(option.name) : texts.secondTitle}
      busy={removing}
      onClose={onClose}
      footer={
        <>
          <button ref={cancelButton} type="button" className="secondary-button" disabled={removing} onClick={onClose}>
            {texts.cancel}
          </button>
          {first ? (
            <button type="button" className="primary-button" onClick={proceed}>
              {texts.proceed}
            </button>
          ) : (
            <button type="button" className={`primary-button ${styles.dangerButton}`} disabled={removing} onClick={() => void confirm()}>
              {removing ? texts.removing : texts.confirm(option.name)}
            </button>
          )}
        </>
      }
    >
      <p>{first ? texts.firstText(label) : texts.secondText(option.name)}</p>
      {option.isDefault ? (
        <p className={styles.defaultWarning} role="note">
          {texts.defaultWarning}
        </p>
      ) : null}
    </Dialog>
  );
}
