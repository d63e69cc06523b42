import { Field, TextField } from '../../../core/ui';
import type { SetupPrintFormat } from '../draft/setupDraft';
import { SetupChoiceCards, type SetupChoice } from './SetupChoiceCards';
import { SetupDocumentPreview } from './SetupDocumentPreview';
import type { SetupScreenProps } from './setupScreenProps';
import styles from './setupScreens.module.css';

const printFormats: readonly SetupChoice<SetupPrintFormat>[] = [
  { value: 'ticket', title: 'Ticket 80 mm', detail: 'Rápido y compacto para impresora térmica.' },
  { value: 'letter', title: 'Carta', detail: 'Documento amplio para imprimir o guardar en PDF.' },
];

/** The sixth step: the default print format and what every sale document says to the customer. */
export function DocumentsStep({ draft, setField }: SetupScreenProps) {
  return (
    <div className={styles.withPreview}>
      <div className={styles.screen}>
        <SetupChoiceCards legend="¿Cómo imprimes normalmente?" name="setup-print-format" choices={printFormats} value={draft.printFormat} onChange={(value) => setField('printFormat', value)} />
        <Field label="Mensaje para tus clientes">
          {(control) => <textarea {...control} rows={3} maxLength={140} value={draft.invoiceMessage} onChange={(event) => setField('invoiceMessage', event.target.value)} />}
        </Field>
        <div className={styles.fieldGrid}>
          <TextField label="Página web" type="url" value={draft.website} onChange={(event) => setField('website', event.target.value)} />
          <TextField label="Redes sociales" value={draft.socialMedia} onChange={(event) => setField('socialMedia', event.target.value)} />
        </div>
      </div>
      <SetupDocumentPreview draft={draft} />
    </div>
  );
}
