// What the documents show of the business besides the RUT identity, with a miniature document
// that follows every keystroke.
import type { BillingProfile, DocumentPrintFormat } from '../../core/records/billingProfile';
import { Field } from '../../core/ui/Field';
import { TextField } from '../../core/ui/TextField';
import { documentPreviewOf } from './profileInput';
import { presentationTexts as texts } from './profileTexts';
import styles from './BillingProfile.module.css';

interface InvoicePresentationSettingsProps {
  profile: BillingProfile;
  logoUrl: string | null | undefined;
  onChange(changes: Partial<BillingProfile>): void;
  onOpenAccount(): void;
}

export function InvoicePresentationSettings({ profile, logoUrl, onChange, onOpenAccount }: InvoicePresentationSettingsProps) {
  const preview = documentPreviewOf(profile);
  return (
    <section className={`invoice-presentation-settings ${styles.presentation}`}>
      <header className={styles.blockHeading}>
        <div>
          <p className="page-kicker">{texts.kicker}</p>
          <h3>{texts.title}</h3>
        </div>
        <span className={styles.sideNote}>{texts.sideNote}</span>
      </header>
      <div className={styles.presentationColumns}>
        <div className={styles.presentationFields}>
          <div className={styles.logoBlock}>
            {logoUrl ? <img src={logoUrl} alt={texts.logoAlt} className={styles.logo} /> : <span className={styles.noLogo}>{texts.noLogo}</span>}
            <div>
              <strong>{texts.logoTitle}</strong>
              <p>{texts.logoLine}</p>
            </div>
            <button type="button" className="secondary-button" onClick={onOpenAccount}>
              {texts.changeLogo}
            </button>
          </div>
          <div className={styles.fieldGrid}>
            <TextField
              fieldClassName={styles.wide}
              label={texts.tradeName}
              value={profile.tradeName}
              placeholder={texts.tradeNamePlaceholder}
              onChange={(event) => onChange({ tradeName: event.target.value })}
            />
            <TextField label={texts.phone} value={profile.phone} onChange={(event) => onChange({ phone: event.target.value })} />
            <TextField label={texts.email} type="email" value={profile.email} onChange={(event) => onChange({ email: event.target.value })} />
            {/* Web address and social handles run long: they take the whole row. */}
            <TextField
              fieldClassName={styles.wide}
              label={texts.website}
              inputMode="url"
              maxLength={240}
              value={profile.website}
              placeholder={texts.websitePlaceholder}
              onChange={(event) => onChange({ website: event.target.value })}
            />
            <TextField
              fieldClassName={styles.wide}
              label={texts.socialMedia}
              maxLength={300}
              value={profile.socialMedia}
              placeholder={texts.socialMediaPlaceholder}
              onChange={(event) => onChange({ socialMedia: event.target.value })}
            />
            <Field label={texts.printFormat}>
              {(control) => (
                <select
                  {...control}
                  value={profile.defaultPrintFormat}
                  onChange={(event) => onChange({ defaultPrintFormat: event.target.value as DocumentPrintFormat })}
                >
                  <option value="ticket">{texts.ticketFormat}</option>
                  <option value="letter">{texts.letterFormat}</option>
                </select>
              )}
            </Field>
            <TextField
              fieldClassName={styles.wide}
              label={texts.documentFooter}
              maxLength={300}
              value={profile.documentFooter}
              placeholder={texts.documentFooterPlaceholder}
              onChange={(event) => onChange({ documentFooter: event.target.value })}
            />
          </div>
        </div>
        <div className={`invoice-presentation-miniature ${styles.miniature}`} data-format={profile.defaultPrintFormat}>
          {logoUrl ? <img src={logoUrl} alt={texts.previewLogoAlt} className={styles.previewLogo} /> : null}
          {preview.name ? <strong>{preview.name}</strong> : null}
          <span>{preview.taxId}</span>
          {preview.contact ? <span>{preview.contact}</span> : null}
          {preview.website ? <span>{preview.website}</span> : null}
          {preview.socialMedia ? <span>{preview.socialMedia}</span> : null}
          <span className={styles.previewBand}>{texts.previewBand}</span>
          <span className={styles.ruledLine} aria-hidden="true" />
          <span className={styles.ruledLine} aria-hidden="true" />
          <span className={styles.previewFooter}>{preview.footer}</span>
        </div>
      </div>
    </section>
  );
}
