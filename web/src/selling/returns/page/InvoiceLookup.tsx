import type { Dispatch, FormEvent } from 'react';
import { formatCop } from '../../../core/money/copFormat';
import { Field } from '../../../core/ui';
import type { ReturnsAction, ReturnsState } from '../logic/returnsState';
import { listSales } from '../returnsApi';
import { returnsTexts as texts } from '../returnsTexts';
import { loadReturnsCommercial, messageOf } from '../useReturnsReferenceData';
import styles from '../ReturnsPage.module.css';

async function findInvoice(tenantId: string, typed: string, dispatch: Dispatch<ReturnsAction>) {
  const number = typed.trim().toUpperCase();
  if (!number) {
    dispatch({ type: 'invoiceSearchFailed', message: texts.numberMissing });
    return;
  }
  dispatch({ type: 'invoiceSearchStarted' });
  try {
    const { sales } = await listSales(tenantId, { number, limit: 1 });
    const sale = sales[0];
    if (!sale) {
      dispatch({ type: 'invoiceSearchFailed', message: texts.invoiceNotFound });
      return;
    }
    // The sale's customer is looked up in a fresh list: it may have been created since the last load.
    const commercial = await loadReturnsCommercial(tenantId);
    dispatch({ type: 'invoiceLoaded', sale, commercial });
  } catch (failure) {
    dispatch({ type: 'invoiceSearchFailed', message: messageOf(failure, texts.findFailed) });
  }
}

/** The invoice number form, or once an invoice is loaded, the banner that names it. */
export function InvoiceLookup({ state, dispatch, tenantId }: { state: ReturnsState; dispatch: Dispatch<ReturnsAction>; tenantId: string }) {
  const sale = state.sourceSale;
  if (sale) {
    const kind = sale.documentType === 'electronic' ? texts.electronicKind : texts.remittanceKind;
    return (
      <section className={styles.card} aria-live="polite">
        <strong>{texts.invoiceFound(sale.number)}</strong>
        <span>{texts.invoiceLine(sale.customerName, kind, formatCop(sale.totalCop))}</span>
      </section>
    );
  }

  function submit(event: FormEvent) {
    event.preventDefault();
    if (!state.searching) void findInvoice(tenantId, state.invoiceNumber, dispatch);
  }

  return (
    <form className={`${styles.card} ${styles.lookup}`} onSubmit={submit}>
      <Field label={texts.invoiceNumber}>
        {(control) => (
          <input
            {...control}
            autoFocus
            autoComplete="off"
            placeholder={texts.invoicePlaceholder}
            value={state.invoiceNumber}
            onChange={(event) => dispatch({ type: 'invoiceNumberTyped', text: event.target.value })}
          />
        )}
      </Field>
      <button type="submit" className="primary-button" disabled={state.searching}>
        {state.searching ? texts.finding : texts.findInvoice}
      </button>
    </form>
  );
}
