import type { Dispatch } from 'react';
import { Field } from '../../../core/ui';
import type { ReturnsAction, ReturnsState } from '../logic/returnsState';
import { returnsTexts as texts } from '../returnsTexts';
import styles from '../ReturnsPage.module.css';

/** The way back, the place the goods return to, and the customer; an invoice fixes all three. */
export function ReturnsToolbar({ state, dispatch, onChooseCustomer }: { state: ReturnsState; dispatch: Dispatch<ReturnsAction>; onChooseCustomer(): void }) {
  const locked = state.sourceSale !== null;
  const branches = state.commercial?.branches ?? [];
  const locations = state.inventory?.locations ?? [];
  return (
    <div className={`${styles.card} ${styles.toolbar}`}>
      <button type="button" className="secondary-button" onClick={() => dispatch({ type: 'startedOver' })}>
        {texts.changePath}
      </button>
      <Field label={texts.branch}>
        {(control) => (
          <select {...control} value={state.branchId} disabled={locked} onChange={(event) => dispatch({ type: 'branchChosen', branchId: event.target.value })}>
            {branches.map((branch) => (
              <option key={branch.id} value={branch.id}>
                {branch.name}
              </option>
            ))}
          </select>
        )}
      </Field>
      <Field label={texts.location}>
        {(control) => (
          <select {...control} value={state.locationId} disabled={locked} onChange={(event) => dispatch({ type: 'locationChosen', locationId: event.target.value })}>
            {locations.map((location) => (
              <option key={location.id} value={location.id}>
                {location.name}
              </option>
            ))}
          </select>
        )}
      </Field>
      <button type="button" className={styles.customerButton} disabled={locked} onClick={onChooseCustomer} aria-label={`${texts.customer}: ${state.customer?.name ?? texts.chooseCustomer}`}>
        <span>{texts.customer}</span>
        <strong>{state.customer?.name ?? texts.chooseCustomer}</strong>
        {state.customer ? <span>{state.customer.documentNumber}</span> : null}
      </button>
    </div>
  );
}
