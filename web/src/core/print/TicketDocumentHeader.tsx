import type { TenantBranding } from '../theme/tenantBranding';
import './TicketDocumentHeader.css';

interface TicketDocumentHeaderProps {
  branding: TenantBranding;
  tenantName: string;
  title: string;
  number?: string;
}

/** The centred head of a printed document: logo, business, tax id, title and number. */
export function TicketDocumentHeader({ branding, tenantName, title, number }: TicketDocumentHeaderProps) {
  return (
    <header className="ticket-document-header">
      {branding.logoUrl && (
        <img className="ticket-document-logo" src={branding.logoUrl} alt={`Logo de ${tenantName}`} />
      )}
      <strong className="ticket-document-tenant">{tenantName}</strong>
      {branding.taxId && <span className="ticket-document-tax-id">{branding.taxId}</span>}
      <span className="ticket-document-title">{title}</span>
      {number && <strong className="ticket-document-number">{number}</strong>}
    </header>
  );
}
