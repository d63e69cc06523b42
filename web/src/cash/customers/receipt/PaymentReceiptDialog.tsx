import { useState } from 'react';
import { PrintToolbar } from '../../../core/print/PrintToolbar';
import type { TenantBranding } from '../../../core/theme/tenantBranding';
import { Dialog } from '../../../core/ui/Dialog';
import type { BillingProfile } from '../../../core/records/billingProfile';
import type { PortfolioPayment } from '../portfolioRecords';
import { PaymentReceiptDocument, type ReceiptPrintFormat } from './PaymentReceiptDocument';
import { PaymentVoidDialog } from './PaymentVoidDialog';
import { isVoidedPayment } from './receiptFormat';
import { receiptTexts as texts } from './receiptTexts';
import { useVoidPermission } from './useVoidPermission';
import styles from './PaymentReceipt.module.css';

export interface PaymentReceiptDialogProps {
  billingProfile: BillingProfile | null | undefined;
  branding: TenantBranding;
  payment: PortfolioPayment;
  /** Shown when the payment was stored but the portfolio could not be read again. */
  refreshWarning?: string;
  tenantId: string;
  onClose(): void;
}

/** The cash receipt of a portfolio payment: read it, print it, and, when allowed, void the payment from it. */
export function PaymentReceiptDialog({ billingProfile, branding, payment: givenPayment, refreshWarning, tenantId, onClose }: PaymentReceiptDialogProps) {
  const [payment, setPayment] = useState(givenPayment);
  const [printFormat, setPrintFormat] = useState<ReceiptPrintFormat>(billingProfile?.defaultPrintFormat === 'letter' ? 'letter' : 'ticket');
  const [voiding, setVoiding] = useState(false);
  const permission = useVoidPermission(tenantId);
  const voided = isVoidedPayment(payment);

  if (voiding) {
    return (
      <PaymentVoidDialog
        tenantId={tenantId}
        payment={payment}
        onClose={() => setVoiding(false)}
        onVoided={(voidedCopy) => {
          setPayment(voidedCopy);
          setVoiding(false);
        }}
      />
    );
  }

  return (
    <Dialog
      kicker={voided ? texts.kickerVoided : texts.kickerStanding}
      title={[texts.title, payment.receiptNumber].filter(Boolean).join(' ')}
      closeLabel={texts.close}
      onClose={onClose}
      className={`document-preview-dialog ${styles.dialog}`}
    >
      <div className={`no-print ${styles.screenOnly}`}>
        <p>{voided ? texts.leadVoided : texts.leadStanding}</p>
        <PrintToolbar
          format={printFormat}
          onFormatChange={(format) => {
            if (format !== 'label') setPrintFormat(format);
          }}
          onClose={onClose}
        />
        {permission.allowed && !voided ? (
          <button type="button" className="secondary-button" onClick={() => setVoiding(true)}>
            {texts.voidButton}
          </button>
        ) : null}
        {permission.error ? <p role="alert">{permission.error}</p> : null}
        {refreshWarning ? <p role="alert">{refreshWarning}</p> : null}
      </div>
      <div className={styles.stage}>
        <PaymentReceiptDocument billingProfile={billingProfile} branding={branding} payment={payment} printFormat={printFormat} />
      </div>
    </Dialog>
  );
}
