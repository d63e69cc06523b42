import { Dialog } from '../../core/ui';
import { productCreateTexts as texts } from './productCreateTexts';
import styles from './ProductCreateForm.module.css';

interface ProductSavedDialogProps {
  reference: string;
  barcode: string;
  onCreateAnother(): void;
  /** Present when the shell can open the entry task. */
  onGoToInventoryEntry?: () => void;
}

/** The news of a saved product with the codes the server gave it, and the two ways on. */
export function ProductSavedDialog({ reference, barcode, onCreateAnother, onGoToInventoryEntry }: ProductSavedDialogProps) {
  return (
    <Dialog
      kicker={texts.savedKicker}
      title={texts.savedTitle}
      // The dialog has no way out but its two buttons; Escape and the close mark do what the first one does.
      onClose={onCreateAnother}
      closeLabel={texts.createAnother}
      footer={
        <>
          <button type="button" className="secondary-button" onClick={onCreateAnother}>
            {texts.createAnother}
          </button>
          {onGoToInventoryEntry ? (
            <button type="button" className="primary-button" onClick={onGoToInventoryEntry}>
              {texts.goToEntry}
            </button>
          ) : null}
        </>
      }
    >
      <p className={styles.savedMark} aria-hidden="true">
        ✓
      </p>
      <p>{texts.savedText(reference, barcode)}</p>
    </Dialog>
  );
}
