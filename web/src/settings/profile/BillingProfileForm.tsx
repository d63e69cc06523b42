// The business's document identity: presentation for whoever manages the tenant, the RUT
// identity for a super admin. The whole profile is sent, so saving waits for the tenant's own.
import { useState, type FormEvent } from 'react';
import type { BillingProfile } from '../../core/records/billingProfile';
import { saveBillingProfile } from '../api/settingsWrites';
import { failureText } from '../rules/failureText';
import { InvoicePresentationSettings } from './InvoicePresentationSettings';
import { LegalIdentityFields } from './LegalIdentityFields';
import { legalTexts as texts } from './profileTexts';
import styles from './BillingProfile.module.css';

export interface BillingProfileFormProps {
  tenantId: string;
  profile: BillingProfile;
  canManage: boolean;
  isSuperAdmin: boolean;
  /** One read of this tenant's profile has succeeded. */
  ready: boolean;
  logoUrl: string | null | undefined;
  onOpenAccount(): void;
  /** Merged into the page's profile; a saved profile arrives whole. */
  onChange(changes: Partial<BillingProfile>): void;
  onMessage(message: string): void;
}

export function BillingProfileForm({ tenantId, profile, canManage, isSuperAdmin, ready, logoUrl, onOpenAccount, onChange, onMessage }: BillingProfileFormProps) {
  const [saving, setSaving] = useState(false);

  // Reached only once the browser's checks of the editable fields have passed.
  async function save(event: FormEvent<HTMLFormElement>) {
    event.preventDefault();
    if (!canManage || !ready || saving) return;
    setSaving(true);
    onMessage('');
    try {
      onChange(await saveBillingProfile(profile, tenantId));
      onMessage(texts.saved);
    } catch (failure) {
      onMessage(failureText(failure, texts.saveFailed));
    } finally {
      setSaving(false);
    }
  }

  return (
    <form className={`billing-profile-card ${styles.form}`} onSubmit={(event) => void save(event)}>
      <InvoicePresentationSettings profile={profile} logoUrl={logoUrl} onChange={onChange} onOpenAccount={onOpenAccount} />
      <LegalIdentityFields profile={profile} isSuperAdmin={isSuperAdmin} onChange={onChange} />
      <div className={styles.actions}>
        <button type="submit" className="primary-button" disabled={!canManage || !ready || saving}>
          {saving ? texts.saving : texts.save(isSuperAdmin)}
        </button>
      </div>
    </form>
  );
}
