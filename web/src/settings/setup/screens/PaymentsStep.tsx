import { Field } from '../../../core/ui';
import { setupPaymentMethodChoices } from '../draft/setupDraft';
import type { SetupScreenProps } from './setupScreenProps';
import styles from './setupScreens.module.css';

interface PaymentsStepProps extends SetupScreenProps {
  onTogglePaymentMethod(name: string): void;
}

const creditTerms = ['7', '15', '30', '45', '60'] as const;

/** The fourth step: the ways the business takes money, and whether it gives credit of its own. */
export function PaymentsStep({ draft, setField, onTogglePaymentMethod }: PaymentsStepProps) {
  return (
    <div className={styles.screen}>
      <fieldset className={styles.choiceGroup}>
        <legend className={styles.groupLegend}>Selecciona tus medios de pago *</legend>
        <div className={styles.paymentTiles}>
          {setupPaymentMethodChoices.map((name) => {
            const chosen = draft.paymentMethods.includes(name);
            return (
              <button
                key={name}
                type="button"
                className={styles.paymentTile}
                aria-pressed={chosen}
                data-chosen={chosen ? 'true' : undefined}
                onClick={() => onTogglePaymentMethod(name)}
              >
                <span aria-hidden="true" className={styles.tileMark}>
                  {chosen ? '✓' : '+'}
                </span>
                {name}
              </button>
            );
          })}
        </div>
      </fieldset>
      <label className={styles.switchRow}>
        <input type="checkbox" role="switch" checked={draft.creditEnabled} onChange={(event) => setField('creditEnabled', event.target.checked)} />
        <span>
          <strong>¿Darás crédito propio a tus clientes?</strong>
          <span className={styles.choiceDetail}>Podrás controlar cartera, abonos y fechas de pago desde el POS.</span>
        </span>
      </label>
      {draft.creditEnabled ? (
        <Field label="Plazo inicial">
          {(control) => (
            <select {...control} value={draft.creditTermDays} onChange={(event) => setField('creditTermDays', event.target.value)}>
              {creditTerms.map((days) => (
                <option key={days} value={days}>
                  {days} días
                </option>
              ))}
            </select>
          )}
        </Field>
      ) : null}
    </div>
  );
}
