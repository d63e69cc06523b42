import { useRef } from 'react';
import { Dialog } from '../../../core/ui';
import type { DeliveryOrder } from '../records/deliveryOrder';
import { cancelDialogTexts as texts } from './ordersListTexts';
import styles from './OrdersList.module.css';

interface CancelOrderDialogProps {
  order: DeliveryOrder;
  busy: boolean;
  /** A failed cancellation stays here, so the operator reads it before choosing again. */
  failure: string;
  onConfirm(): void;
  onClose(): void;
}

/** Asks before an order is cancelled: the order keeps its history and nothing is sold or moved. */
export function CancelOrderDialog({ order, busy, failure, onConfirm, onClose }: CancelOrderDialogProps) {
  const back = useRef<HTMLButtonElement>(null);
  return (
    <Dialog
      role="alertdialog"
      className={styles.cancelDialog}
      closeButton={false}
      title={texts.heading(order.number)}
      busy={busy}
      initialFocus={back}
      onClose={onClose}
      footer={
        <>
          <button ref={back} type="button" className="secondary-button" disabled={busy} onClick={onClose}>
            {texts.back}
          </button>
          <button type="button" className="primary-button" disabled={busy} onClick={onConfirm}>
            {busy ? texts.confirming : texts.confirm}
          </button>
        </>
      }
    >
      <p>{texts.warning}</p>
      {failure ? (
        <p className="commercial-error" role="alert">
          {failure}
        </p>
      ) : null}
    </Dialog>
  );
}
