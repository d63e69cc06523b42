import { formatCop } from '../../../core/money/copFormat';
import { formatQuantity } from '../../../core/numbers/decimalText';
import { PrintPageStyle } from '../../../core/print/PrintPageStyle';
import { TendralPrintFooter } from '../../../core/print/TendralPrintFooter';
import type { TenantBranding } from '../../../core/theme/tenantBranding';
import type { BillingProfile } from '../../../settings';
import { formatSoldAt } from '../../documents/saleDocumentBlocks';
import { returnReasonLabels } from '../returnReasonLabels';
import type { SalesReturn } from '../salesReturnRecords';
import { returnDocumentTexts as texts } from './returnDocumentTexts';
import styles from './ReturnDocument.module.css';

interface ReturnTicketProps {
  billingProfile: BillingProfile;
  branding: TenantBranding;
  salesReturn: SalesReturn;
}

function present(value: string | null | undefined): string | null {
  const text = (value ?? '').trim();
  return text === '' ? null : text;
}

/** The credit note of a saved return on the 80 mm roll: its preview on screen and what prints. */
export function ReturnTicket({ billingProfile, branding, salesReturn }: ReturnTicketProps) {
  const taxId = present(billingProfile.taxId) ?? present(branding.taxId);
  const facts: ReadonlyArray<[string, string | undefined]> = [
    [texts.returnNumber, salesReturn.number],
    [texts.originalSale, present(salesReturn.originalSaleNumber) ?? undefined],
    [texts.customer, salesReturn.customerName],
    [texts.customerDocument, salesReturn.customerDocumentNumber],
    [texts.reason, returnReasonLabels[salesReturn.reason] ?? salesReturn.reason],
    [texts.notes, present(salesReturn.notes) ?? undefined],
  ];
  const totals: ReadonlyArray<[string, number]> = [
    [texts.subtotal, salesReturn.subtotalCop],
    ...(salesReturn.taxCop !== 0 ? [[texts.taxReversed, salesReturn.taxCop] as [string, number]] : []),
    [texts.total, salesReturn.totalCop],
    [texts.balance, salesReturn.creditNote.balanceCop],
  ];

  return (
    <article className={`print-document return-print-document ${styles.ticket}`} data-format="ticket">
      <PrintPageStyle format="ticket" />
      <header className={styles.head}>
        {branding.logoUrl ? <img className={styles.logo} src={branding.logoUrl} alt={texts.logoAlt} /> : null}
        <strong>{present(billingProfile.businessName) ?? texts.defaultBusinessName}</strong>
        {taxId ? <span>{texts.taxId(taxId)}</span> : null}
        <strong className={styles.documentName}>{texts.documentName}</strong>
        <strong>{salesReturn.creditNote.number}</strong>
        <span>{formatSoldAt(salesReturn.createdAt)}</span>
      </header>
      <dl className={styles.facts}>
        {facts
          .filter((fact): fact is [string, string] => fact[1] !== undefined)
          .map(([label, value]) => (
            <div key={label}>
              <dt>{label}</dt>
              <dd>{value}</dd>
            </div>
          ))}
      </dl>
      <table className={styles.lines}>
        <thead>
          <tr>
            <th scope="col">{texts.columns.product}</th>
            <th scope="col">{texts.columns.quantity}</th>
            <th scope="col">{texts.columns.value}</th>
            <th scope="col">{texts.columns.total}</th>
          </tr>
        </thead>
        <tbody>
          {salesReturn.lines.map((line) => (
            <tr key={line.id}>
              <td>{line.productName}</td>
              <td>{formatQuantity(line.quantity)}</td>
              <td>{formatCop(line.unitValueCop)}</td>
              <td>{formatCop(line.totalCop)}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <dl className={styles.totals}>
        {totals.map(([label, amount]) => (
          <div key={label}>
            <dt>{label}</dt>
            <dd>{formatCop(amount)}</dd>
          </div>
        ))}
      </dl>
      {salesReturn.creditNote.documentType === 'electronic' ? <p className={styles.pending}>{texts.electronicPending}</p> : null}
      <TendralPrintFooter />
    </article>
  );
}
