import { PrintToolbar } from '../../../core/print/PrintToolbar';
import type { TenantBranding } from '../../../core/theme/tenantBranding';
import { Dialog } from '../../../core/ui/Dialog';
import type { BillingProfile } from '../../../settings';
import type { SalesReturn } from '../salesReturnRecords';
import { returnDocumentTexts as texts } from './returnDocumentTexts';
import { ReturnTicket } from './ReturnTicket';
import styles from './ReturnDocument.module.css';

export interface ReturnDocumentDialogProps {
  billingProfile: BillingProfile;
  branding: TenantBranding;
  onClose(): void;
  salesReturn: SalesReturn;
}

/** The saved return's credit note, ready to print on the roll. */
export function ReturnDocumentDialog({ billingProfile, branding, onClose, salesReturn }: ReturnDocumentDialogProps) {
  return (
    <Dialog kicker={texts.kicker} title={texts.title} closeLabel={texts.close} onClose={onClose} className={`return-document-dialog ${styles.dialog}`}>
      <PrintToolbar format="ticket" onClose={onClose} />
      <div className={styles.stage}>
        <ReturnTicket billingProfile={billingProfile} branding={branding} salesReturn={salesReturn} />
      </div>
    </Dialog>
  );
}
