// The RUT identity and the numbering of the business. Only a super admin corrects the identity;
// the electronic prefix and the numbering belong to the server and are only shown.
import { useState } from 'react';
import type { BillingProfile } from '../../core/records/billingProfile';
import { TextField } from '../../core/ui/TextField';
import { nitProblem } from '../taxIdentity/nitCheck';
import { nitProblemTexts } from '../taxIdentity/nitProblemTexts';
import { remittancePrefixFrom, remittancePrefixMaxLength, verificationDigitFrom } from './profileInput';
import { legalTexts as texts } from './profileTexts';
import styles from './BillingProfile.module.css';
import { DateField } from '../../core/ui';

interface LegalIdentityFieldsProps {
  profile: BillingProfile;
  isSuperAdmin: boolean;
  onChange(changes: Partial<BillingProfile>): void;
}

type LegalTextKey = 'businessName' | 'taxId' | 'taxpayerType' | 'identificationType' | 'economicActivityCode' | 'taxResponsibilities' | 'address' | 'city' | 'department' | 'country';

interface LegalField {
  key: LegalTextKey;
  label: string;
  required?: boolean;
  wide?: boolean;
  placeholder?: string;
}

const identityBeforeDigit: LegalField[] = [
  { key: 'businessName', label: texts.businessName, required: true, wide: true },
  { key: 'taxId', label: texts.taxId, required: true },
];

const identityAfterDigit: LegalField[] = [
  { key: 'taxpayerType', label: texts.taxpayerType },
  { key: 'identificationType', label: texts.identificationType },
  { key: 'economicActivityCode', label: texts.economicActivityCode, placeholder: texts.economicActivityPlaceholder },
  { key: 'taxResponsibilities', label: texts.taxResponsibilities, wide: true, placeholder: texts.taxResponsibilitiesPlaceholder },
  { key: 'address', label: texts.address, required: true },
  { key: 'city', label: texts.city, required: true },
  { key: 'department', label: texts.department, required: true },
  { key: 'country', label: texts.country, required: true },
];

function fieldClass(readOnly: boolean, wide = false): string {
  return [readOnly ? styles.readOnly : null, wide ? styles.wide : null].filter(Boolean).join(' ');
}

export function LegalIdentityFields({ profile, isSuperAdmin, onChange }: LegalIdentityFieldsProps) {
  const locked = !isSuperAdmin;
  // Only a NIT typed here is checked, so a stored one never blocks saving the presentation.
  const [nitTyped, setNitTyped] = useState(false);
  const nitFault = nitTyped ? nitProblem(profile.taxId.trim(), profile.verificationDigit) : null;
  const nitError = (field: 'nit' | 'verificationDigit') => (nitFault === field ? nitProblemTexts[field] : null);
  // The browser's own form checks then refuse the save and point at the field.
  const checkedBy = (error: string | null) => (input: HTMLInputElement | null) => input?.setCustomValidity(error ?? '');
  const typeIdentity = (changes: Partial<BillingProfile>) => {
    setNitTyped(true);
    onChange(changes);
  };
  const legalField = ({ key, label, required, wide, placeholder }: LegalField) => (
    <TextField
      key={key}
      {...(key === 'taxId' ? { error: nitError('nit'), ref: checkedBy(nitError('nit')) } : {})}
      fieldClassName={fieldClass(locked, wide)}
      label={label}
      value={profile[key]}
      placeholder={placeholder}
      required={required}
      readOnly={locked}
      hint={key === 'businessName' ? <span className="rut-protected-note">{texts.protectedNote(isSuperAdmin)}</span> : undefined}
      onChange={(event) => (key === 'taxId' ? typeIdentity : onChange)({ [key]: event.target.value })}
    />
  );

  return (
    <>
      <div className={`legal-profile-divider ${styles.divider}`}>
        <div>
          <p className="page-kicker">{texts.dividerKicker}</p>
          <h3>{texts.dividerTitle}</h3>
        </div>
        <p>{texts.dividerLine(isSuperAdmin)}</p>
      </div>
      <header className={styles.blockHeading}>
        <div>
          <p className="page-kicker">{texts.kicker}</p>
          <h3>{texts.title}</h3>
        </div>
        <span className={styles.sideNote}>{texts.sideNote(isSuperAdmin)}</span>
      </header>
      <div className={`settings-profile-grid ${styles.legalGrid}`}>
        {identityBeforeDigit.map(legalField)}
        <TextField
          fieldClassName={fieldClass(locked)}
          label={texts.verificationDigit}
          inputMode="numeric"
          maxLength={1}
          value={profile.verificationDigit}
          readOnly={locked}
          error={nitError('verificationDigit')}
          ref={checkedBy(nitError('verificationDigit'))}
          onChange={(event) => typeIdentity({ verificationDigit: verificationDigitFrom(event.target.value) })}
        />
        {identityAfterDigit.map(legalField)}
        <TextField
          fieldClassName={styles.monospaced}
          label={texts.remittancePrefix}
          required
          maxLength={remittancePrefixMaxLength}
          value={profile.remittancePrefix}
          onChange={(event) => onChange({ remittancePrefix: remittancePrefixFrom(event.target.value) })}
        />
        <TextField fieldClassName={`${fieldClass(true)} ${styles.monospaced}`} label={texts.electronicPrefix} maxLength={12} value={profile.electronicPrefix} readOnly />
        <TextField
          fieldClassName={fieldClass(true, true)}
          label={texts.numbering}
          value={profile.invoiceResolutionNumber}
          placeholder={texts.resolutionPlaceholder}
          readOnly
        />
        <DateField fieldClassName={fieldClass(true)} label={texts.authorizationDate} value={profile.invoiceAuthorizationDate} readOnly />
        <DateField fieldClassName={fieldClass(true)} label={texts.authorizationFrom} value={profile.invoiceAuthorizationFrom} readOnly />
        <DateField fieldClassName={fieldClass(true)} label={texts.authorizationTo} value={profile.invoiceAuthorizationTo} readOnly />
        <TextField fieldClassName={fieldClass(true)} label={texts.rangeFrom} type="number" min={1} value={profile.invoiceRangeFrom} readOnly />
        <TextField
          fieldClassName={fieldClass(true)}
          label={texts.rangeTo}
          type="number"
          min={profile.invoiceRangeFrom}
          value={profile.invoiceRangeTo}
          readOnly
        />
      </div>
    </>
  );
}
