import { TextField } from '../../../core/ui';
import { RutUpload } from '../../documentReading/rut/RutUpload';
import { nitProblem } from '../../taxIdentity/nitCheck';
import { nitProblemTexts } from '../../taxIdentity/nitProblemTexts';
import type { SetupField } from '../draft/setupDraft';
import { rutDraftFields } from './rutDraftFields';
import type { SetupScreenProps } from './setupScreenProps';
import styles from './setupScreens.module.css';

type BusinessTextField =
  'businessName' | 'legalName' | 'taxpayerType' | 'identificationType' | 'nit' | 'department' | 'city' | 'address' | 'businessEmail' | 'phone' | 'economicActivityCode' | 'taxResponsibilities';

/** The second step: the business's identity, read from its RUT or typed. */
export function BusinessStep({ draft, setField }: SetupScreenProps) {
  // A plain text field, set exactly as typed.
  const text = (field: BusinessTextField) => ({
    value: draft[field],
    onChange: (event: { target: { value: string } }) => setField(field, event.target.value),
  });
  // Nothing typed yet is not an error; the forward button already waits for the NIT.
  const nitFault = draft.nit.trim() === '' ? null : nitProblem(draft.nit.trim(), draft.verificationDigit);
  return (
    <div className={styles.screen}>
      <RutUpload
        onRead={(fields) => {
          for (const [field, value] of Object.entries(rutDraftFields(fields, draft))) setField(field as SetupField, value);
        }}
      />
      <p className={styles.divider}>
        <span>o completa los datos manualmente</span>
      </p>
      <div className={styles.fieldGrid}>
        <TextField label="Nombre de tu negocio *" autoFocus hint="Así lo verás dentro de Tendral POS." {...text('businessName')} />
        <TextField label="Nombre o razón social del RUT *" placeholder="Como aparece exactamente en el RUT" {...text('legalName')} />
        <TextField label="Tipo de contribuyente" placeholder="Ej. Persona natural" {...text('taxpayerType')} />
        <TextField label="Tipo de documento" placeholder="Ej. Cédula de ciudadanía" {...text('identificationType')} />
        <TextField label="NIT o cédula del negocio *" minLength={3} maxLength={40} placeholder="Ej. 901234567" error={nitFault === 'nit' ? nitProblemTexts.nit : null} {...text('nit')} />
        <TextField
          label="Dígito de verificación"
          inputMode="numeric"
          maxLength={1}
          placeholder="DV"
          error={nitFault === 'verificationDigit' ? nitProblemTexts.verificationDigit : null}
          value={draft.verificationDigit}
          onChange={(event) => setField('verificationDigit', event.target.value.replace(/\D/g, '').slice(0, 1))}
        />
        <TextField label="Departamento *" placeholder="Ej. Antioquia" {...text('department')} />
        <TextField label="Ciudad *" placeholder="Ej. Medellín" {...text('city')} />
        <TextField label="Dirección principal *" placeholder="Como aparece en el RUT" {...text('address')} />
        <TextField label="Correo del negocio *" type="email" {...text('businessEmail')} />
        <TextField label="Celular o teléfono" type="tel" placeholder="300 000 0000" {...text('phone')} />
        <TextField label="Actividad económica principal" maxLength={20} placeholder="Código CIIU" {...text('economicActivityCode')} />
        <TextField label="Responsabilidades tributarias" maxLength={300} placeholder="Ej. 05 · 49 · 52" {...text('taxResponsibilities')} />
      </div>
      <p className={styles.note}>
        <strong>Tu revisión manda.</strong> TendralIA propone los datos; tú los confirmas antes de crear el tenant.
      </p>
    </div>
  );
}
