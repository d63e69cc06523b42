import type { SetupElectronicInvoice } from '../draft/setupDraft';
import { SetupChoiceCards, type SetupChoice } from './SetupChoiceCards';
import { SetupTip } from './SetupTip';
import type { SetupScreenProps } from './setupScreenProps';
import styles from './setupScreens.module.css';

const invoicingRoutes: readonly SetupChoice<SetupElectronicInvoice>[] = [
  { value: 'activate', title: 'Quiero activarla con Tendral', detail: 'Tendral te guiará luego con los requisitos, pruebas y numeración.' },
  { value: 'already-active', title: 'Ya facturo electrónicamente', detail: 'Ya tienes habilitación o proveedor y revisaremos cómo conectarlo.' },
  { value: 'later', title: 'Lo haré más adelante', detail: 'Puedes comenzar con remisiones y activar la factura electrónica después.' },
];

/** The seventh step: where the business stands with electronic invoicing. Nothing goes to the tax authority. */
export function DianStep({ draft, setField }: SetupScreenProps) {
  return (
    <div className={styles.screen}>
      <SetupChoiceCards
        legend="Facturación electrónica"
        name="setup-electronic-invoice"
        choices={invoicingRoutes}
        value={draft.electronicInvoice}
        onChange={(value) => setField('electronicInvoice', value)}
      />
      <SetupTip
        title="Sin atajos con tu información fiscal"
        text="Todavía no consultamos la DIAN ni pedimos certificados. La activación real tendrá su validación segura y separada."
      />
    </div>
  );
}
