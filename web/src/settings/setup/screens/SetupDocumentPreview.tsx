import { buildSettings } from '../../../core/config/buildSettings';
import { formatCop } from '../../../core/money/copFormat';
import { makerSiteText } from '../../../core/print/makerSite';
import type { SetupDraft } from '../draft/setupDraft';
import styles from './SetupDocumentPreview.module.css';

type PreviewDraft = Pick<SetupDraft, 'businessName' | 'nit' | 'printFormat' | 'invoiceMessage' | 'website' | 'socialMedia'>;

const samplePrice = formatCop(25000);

/** A sale document drawn with what the person typed, shaped like the chosen print format. */
export function SetupDocumentPreview({ draft }: { draft: PreviewDraft }) {
  const makerSite = makerSiteText(buildSettings.makerSiteUrl);
  return (
    <section className={styles.preview} aria-label="Vista previa del documento" data-format={draft.printFormat}>
      <p className={styles.caption}>Vista previa</p>
      <div className={styles.paper}>
        <img src="/tendral-pos-icon.png" alt="" width={36} height={36} />
        <strong className={styles.business}>{draft.businessName.trim() || 'Tu negocio'}</strong>
        <span>{draft.nit.trim() ? `NIT ${draft.nit.trim()}` : 'Documento de venta'}</span>
        <div className={styles.line}>
          <span>
            Producto de ejemplo
            <small>1 × {samplePrice}</small>
          </span>
          <span>{samplePrice}</span>
        </div>
        <div className={styles.total}>
          <span>Total</span>
          <strong>{samplePrice}</strong>
        </div>
        {draft.invoiceMessage.trim() ? <p className={styles.message}>{draft.invoiceMessage}</p> : null}
        {draft.website.trim() ? <span>{draft.website.trim()}</span> : null}
        {draft.socialMedia.trim() ? <span>{draft.socialMedia.trim()}</span> : null}
        <footer className={styles.footer}>
          Impreso por Software Tendral - POS{makerSite ? ` · ${makerSite}` : ''}
        </footer>
      </div>
    </section>
  );
}
