import { Field } from '../../../core/ui';
import type { SetupCashRule } from '../draft/setupDraft';
import { SetupChoiceCards, type SetupChoice } from './SetupChoiceCards';
import type { SetupScreenProps } from './setupScreenProps';
import styles from './setupScreens.module.css';

const cashRules: readonly SetupChoice<SetupCashRule>[] = [
  { value: 'shift', title: 'Por cada turno', detail: 'Cada responsable recibe y entrega su propia caja. Recomendado para mantener las cuentas claras.' },
  { value: 'daily', title: 'Una vez al día', detail: 'Una sola apertura al comenzar y un cierre al terminar el día.' },
];

/** The fifth step: when the register opens and closes, and roughly what it starts with. */
export function CashStep({ draft, setField }: SetupScreenProps) {
  return (
    <div className={styles.screen}>
      <SetupChoiceCards legend="¿Cuándo quieres abrir y cerrar caja?" name="setup-cash-rule" choices={cashRules} value={draft.cashRule} onChange={(value) => setField('cashRule', value)} />
      <Field label="Base inicial aproximada" hint="En la activación real este valor requerirá autorización del Propietario.">
        {(control) => (
          <div className={styles.moneyInput}>
            <span aria-hidden="true">$</span>
            <input
              {...control}
              inputMode="numeric"
              value={draft.initialCashBalance}
              // Separators and signs typed out of habit are dropped: the base is whole pesos.
              onChange={(event) => setField('initialCashBalance', event.target.value.replace(/\D/g, ''))}
            />
            <span aria-hidden="true">COP</span>
          </div>
        )}
      </Field>
    </div>
  );
}
