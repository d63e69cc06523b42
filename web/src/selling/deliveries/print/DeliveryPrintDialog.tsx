import { useState } from 'react';
import { printInventoryTicket } from '../../../core/print/printInventoryTicket';
import { PrintToolbar } from '../../../core/print/PrintToolbar';
import type { TenantBranding } from '../../../core/theme/tenantBranding';
import { Dialog } from '../../../core/ui/Dialog';
import type { DeliveryPrintTarget } from './deliveryPrintTarget';
import { RouteSheet } from '../routes/sheet/RouteSheet';
import { PackageLabel } from './PackageLabel';
import { printTexts as texts } from './printTexts';
import styles from './DeliveryPrintDialog.module.css';

export interface DeliveryPrintDialogProps {
  target: DeliveryPrintTarget;
  brandName: string;
  branding: TenantBranding;
  onClose(): void;
}

function messageOf(failure: unknown): string {
  return failure instanceof Error && failure.message ? failure.message : texts.printFailure;
}

/** The preview of one printable document of the orders page; printing puts only that document on paper. */
export function DeliveryPrintDialog({ target, brandName, branding, onClose }: DeliveryPrintDialogProps) {
  const [printing, setPrinting] = useState(false);
  const [printError, setPrintError] = useState('');

  async function print(trigger: HTMLButtonElement) {
    setPrinting(true);
    setPrintError('');
    try {
      // The desktop shell prints through its own command; a browser through its print.
      await printInventoryTicket(trigger);
    } catch (failure) {
      setPrintError(messageOf(failure));
    } finally {
      setPrinting(false);
    }
  }

  return (
    <Dialog title={texts.dialogName} kicker={texts.dialogKicker} onClose={onClose} className={styles.dialog}>
      <PrintToolbar format={target.kind === 'routeSheet' ? 'letter' : 'label'} busy={printing} onClose={onClose} onPrint={(trigger) => void print(trigger)} />
      {printError ? (
        <p className="commercial-error" role="alert">
          {printError}
        </p>
      ) : null}
      {target.kind === 'routeSheet' ? (
        <div className={styles.scroller}>
          <RouteSheet route={target.route} ordersById={target.ordersById} brandName={brandName} branding={branding} />
        </div>
      ) : (
        <PackageLabel order={target.order} packageNumber={target.packageNumber} brandName={brandName} branding={branding} />
      )}
    </Dialog>
  );
}
