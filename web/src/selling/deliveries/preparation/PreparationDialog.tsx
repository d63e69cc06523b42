import { useState } from 'react';
import { Dialog } from '../../../core/ui/Dialog';
import { prepareDeliveryOrder } from '../api/deliveriesApi';
import {
  allocationKey,
  allocationOf,
  buildOrderPackages,
  clampPackageCount,
  initialAllocation,
  initialPackageCount,
  packageAllocationSummary,
  withAllocation,
} from '../logic/packageAllocation';
import { shownQuantity } from '../logic/shownQuantity';
import type { DeliveryOrder } from '../records/deliveryOrder';
import type { RunDeliveryAction } from '../records/runDeliveryAction';
import { preparationTexts as texts } from './preparationTexts';
import styles from './PreparationDialog.module.css';

export interface PreparationDialogProps {
  order: DeliveryOrder;
  busy: boolean;
  runDeliveryAction: RunDeliveryAction;
  tenantId: string;
  onClose(): void;
}

/** Splits a draft order into numbered packages and sends the split whole; a refusal keeps the dialog open. */
export function PreparationDialog({ order, busy, runDeliveryAction, tenantId, onClose }: PreparationDialogProps) {
  const [packageCount, setPackageCount] = useState(() => initialPackageCount(order));
  // A cleared "Paquetes" stays empty while the operator types (it counts as 1); otherwise it shows the count.
  const [countCleared, setCountCleared] = useState(false);
  const [allocation, setAllocation] = useState(() => initialAllocation(order));
  // What each field shows as typed, so that "0." or a cleared field is not rewritten while typing.
  const [typed, setTyped] = useState<Record<string, string>>({});
  const summary = packageAllocationSummary(order, packageCount, allocation);
  const packageNumbers = Array.from({ length: packageCount }, (_, index) => index + 1);

  function allocate(packageNumber: number, lineId: string, text: string) {
    setTyped((current) => ({ ...current, [allocationKey(packageNumber, lineId)]: text }));
    setAllocation((current) => withAllocation(current, packageNumber, lineId, Number(text)));
  }

  function confirm() {
    void runDeliveryAction(async () => {
      const packages = buildOrderPackages(order, packageCount, allocation);
      await prepareDeliveryOrder(order.id, packages, tenantId);
      onClose();
    }, texts.prepared);
  }

  return (
    <Dialog
      title={texts.heading(order.number)}
      ariaLabel={texts.dialogName}
      busy={busy}
      onClose={onClose}
      className={styles.dialog}
      footer={
        <button type="button" className="primary-button" disabled={busy || !summary.ready} onClick={confirm}>
          {texts.confirm}
        </button>
      }
    >
      <p>{texts.intro}</p>
      <label className={styles.count}>
        {texts.packageCount}
        <input
          type="number"
          min={1}
          max={20}
          step={1}
          value={countCleared ? '' : packageCount}
          onChange={(event) => {
            setCountCleared(event.target.value === '');
            setPackageCount(clampPackageCount(event.target.value));
          }}
          onBlur={() => setCountCleared(false)}
        />
      </label>
      <div className={styles.packages}>
        {packageNumbers.map((packageNumber) => (
          <section key={packageNumber} className={styles.package} aria-label={texts.packageHeading(packageNumber, packageCount)}>
            <h3>{texts.packageHeading(packageNumber, packageCount)}</h3>
            {order.lines.map((line) => (
              <label key={line.lineId} className={styles.line}>
                <span>{texts.lineLabel(line.productName, shownQuantity(line.quantity))}</span>
                <input
                  type="number"
                  min={0}
                  step={0.001}
                  aria-label={texts.quantityLabel(line.productName, packageNumber)}
                  value={typed[allocationKey(packageNumber, line.lineId)] ?? String(allocationOf(allocation, packageNumber, line.lineId))}
                  onChange={(event) => allocate(packageNumber, line.lineId, event.target.value)}
                />
              </label>
            ))}
          </section>
        ))}
      </div>
      <div className={styles.summary} role="status" aria-label={texts.summaryName}>
        {summary.lines.map((line) => (
          <p key={line.lineId} data-ready={line.ready ? 'true' : 'false'}>
            {texts.summaryLine(line.productName, line.text)}
          </p>
        ))}
        {summary.emptyPackagesText ? <p data-ready="false">{summary.emptyPackagesText}</p> : null}
      </div>
    </Dialog>
  );
}
