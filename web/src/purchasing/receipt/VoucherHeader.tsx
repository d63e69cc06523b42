import type { TenantBranding } from '../../core/theme/tenantBranding';
import styles from './PurchaseReceipt.module.css';

export interface VoucherHeaderProps {
  branding: TenantBranding;
  tenantName: string;
  logoAlt: string;
  /** What kind of internal document this is, under the issuer. */
  documentKind: string;
  heading: string;
  number: string;
  /** The date (or date and time) the voucher names. */
  moment: string;
}

/** The head of every purchasing voucher: the issuer with its logo, and the document's name, number and date. */
export function VoucherHeader({ branding, tenantName, logoAlt, documentKind, heading, number, moment }: VoucherHeaderProps) {
  return (
    <header className={`print-document-header ${styles.header}`}>
      {branding.logoUrl ? <img className={styles.logo} src={branding.logoUrl} alt={logoAlt} /> : <span className={styles.logoBox} aria-hidden="true" />}
      <div className={`print-issuer ${styles.issuer}`}>
        <strong>{tenantName}</strong>
        {branding.taxId ? <span>{branding.taxId}</span> : null}
        <span>{documentKind}</span>
      </div>
      <div className={`print-document-identity ${styles.identity}`}>
        <strong>{heading}</strong>
        <strong className={styles.number}>{number}</strong>
        <span>{moment}</span>
      </div>
    </header>
  );
}
