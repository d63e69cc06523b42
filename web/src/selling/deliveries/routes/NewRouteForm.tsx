import { useId, type FormEvent } from 'react';
import type { DeliveryOrder } from '../records/deliveryOrder';
import { routeTexts } from './logic/routeTexts';
import { routesViewTexts as texts } from './routesViewTexts';
import styles from './RoutesView.module.css';
import { DateInput } from '../../../core/ui';

export interface NewRouteDraft {
  date: string;
  name: string;
  /** Order ids in the order their boxes were ticked. */
  chosen: string[];
}

export interface NewRouteFormProps {
  draft: NewRouteDraft;
  onDraftChange(draft: NewRouteDraft): void;
  /** The orders that may go on a new route, in snapshot order. */
  candidates: readonly DeliveryOrder[];
  busy: boolean;
  onCreate(): void;
}

/** "Nueva ruta": a date, a name and the invoiced orders to take, ticked in the order wanted. */
export function NewRouteForm({ draft, onDraftChange, candidates, busy, onCreate }: NewRouteFormProps) {
  const id = useId();

  function tick(orderId: string, ticked: boolean) {
    const others = draft.chosen.filter((chosenId) => chosenId !== orderId);
    onDraftChange({ ...draft, chosen: ticked ? [...others, orderId] : others });
  }

  function submit(event: FormEvent) {
    event.preventDefault();
    onCreate();
  }

  return (
    <form className={styles.card} aria-labelledby={`${id}-heading`} onSubmit={submit}>
      <header>
        <h2 id={`${id}-heading`}>{texts.formHeading}</h2>
        <p className={styles.hint}>{texts.formStep}</p>
      </header>
      <div className={styles.fields}>
        <label htmlFor={`${id}-date`}>
          {texts.date}
          <DateInput
            id={`${id}-date`}
            required
            value={draft.date}
            onChange={(date) => onDraftChange({ ...draft, date: date })}
          />
        </label>
        <label htmlFor={`${id}-name`}>
          {texts.name}
          <input
            id={`${id}-name`}
            required
            minLength={2}
            maxLength={120}
            value={draft.name}
            onChange={(event) => onDraftChange({ ...draft, name: event.target.value })}
          />
        </label>
      </div>
      <p className={styles.hint}>{texts.formHint}</p>
      {candidates.length === 0 ? (
        <p className={styles.empty}>{routeTexts.noCandidates}</p>
      ) : (
        <ul className={styles.candidates}>
          {candidates.map((order) => {
            const ticked = draft.chosen.includes(order.id);
            return (
              <li key={order.id} className={ticked ? styles.ticked : undefined}>
                <label>
                  <input type="checkbox" checked={ticked} onChange={(event) => tick(order.id, event.target.checked)} />
                  {texts.candidateLabel(order.number, order.customerName, order.address)}
                </label>
              </li>
            );
          })}
        </ul>
      )}
      <div className={styles.actions}>
        <button type="submit" className="primary-button" disabled={busy || draft.chosen.length === 0}>
          {texts.create}
        </button>
      </div>
    </form>
  );
}
