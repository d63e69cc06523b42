import { useId, type RefObject } from 'react';
import { displayDocumentNumber } from '../../../cash';
import type { CatalogOption } from '../../../core/records/bootstrapRecords';
import { formatCop } from '../../../core/money/copFormat';
import { SearchIcon } from '../../../core/theme/icons';
import type { PriceList } from '../../../inventory';
import { orderEstimatedTotal } from '../logic/orderLineEstimate';
import { DraftLine } from './DraftLine';
import { OrderFormLines } from './OrderFormLines';
import { orderFormTexts as texts } from './orderFormTexts';
import type { OrderFormModel } from './useOrderForm';
import styles from './OrderForm.module.css';

export interface OrderFormProps {
  model: OrderFormModel;
  branches: readonly CatalogOption[];
  warehouses: readonly CatalogOption[];
  priceLists: readonly PriceList[];
  /** A write of the page runs. */
  busy: boolean;
  /** The page moves the focus here when an order is opened for editing. */
  headingRef: RefObject<HTMLHeadingElement | null>;
  onOpenCustomerDialog(): void;
}

/** The order card: who, where and when, then what; the browser checks the fields before the save. */
export function OrderForm({ model, branches, warehouses, priceLists, busy, headingRef, onOpenCustomerDialog }: OrderFormProps) {
  const id = useId();
  const { form, saving } = model;
  const editing = form.editingOrderId !== null;
  const field = (name: string) => `${id}-${name}`;
  const saveText = saving ? texts.saving : editing ? texts.saveChanges : texts.save;

  return (
    <form
      className={styles.formCard}
      onSubmit={(event) => {
        event.preventDefault();
        void model.save();
      }}
    >
      <header>
        <h2 ref={headingRef} tabIndex={-1}>
          {editing ? texts.editHeading : texts.newHeading}
        </h2>
        <p className={styles.step}>{texts.step}</p>
      </header>
      <div className={styles.fields}>
        <div className={styles.field}>
          <span id={field('customer')}>{texts.customer}</span>
          <button type="button" aria-labelledby={`${field('customer')} ${field('customer-choice')}`} className={styles.customerButton} onClick={onOpenCustomerDialog}>
            <SearchIcon width={18} height={18} />
            <span id={field('customer-choice')}>
              {form.customer ? `${form.customer.name} · ${displayDocumentNumber(form.customer.documentNumber)}` : texts.chooseCustomer}
            </span>
          </button>
        </div>
        <label className={styles.field}>
          {texts.phone}
          <input readOnly value={form.customer?.phone ?? ''} placeholder={texts.phonePlaceholder} />
        </label>
        <label className={styles.field}>
          {texts.address}
          <input
            required
            minLength={3}
            maxLength={180}
            value={form.address}
            onChange={(event) => model.setText('address', event.target.value)}
          />
        </label>
        <label className={styles.field}>
          {texts.city}
          <input maxLength={120} placeholder={texts.cityPlaceholder} value={form.city} onChange={(event) => model.setText('city', event.target.value)} />
        </label>
        <label className={styles.field}>
          {texts.deliveryDate}
          <input type="date" required value={form.deliveryDate} onChange={(event) => model.setText('deliveryDate', event.target.value)} />
        </label>
        <label className={styles.field}>
          {texts.branch}
          <select value={form.branchId} onChange={(event) => model.setText('branchId', event.target.value)}>
            {branches.map((branch) => (
              <option key={branch.id} value={branch.id}>
                {branch.name}
              </option>
            ))}
          </select>
        </label>
        <label className={styles.field}>
          {texts.warehouse}
          <select value={form.locationId} onChange={(event) => model.setText('locationId', event.target.value)}>
            {warehouses.map((warehouse) => (
              <option key={warehouse.id} value={warehouse.id}>
                {warehouse.name}
              </option>
            ))}
          </select>
        </label>
        <label className={`${styles.field} ${styles.fullWidth}`}>
          {texts.notes}
          <textarea maxLength={500} placeholder={texts.notesPlaceholder} value={form.notes} onChange={(event) => model.setText('notes', event.target.value)} />
        </label>
      </div>
      <div>
        <h3>{texts.productsHeading}</h3>
        <p className={styles.step}>{texts.productsHint}</p>
      </div>
      <DraftLine model={model} priceLists={priceLists} />
      <OrderFormLines model={model} priceLists={priceLists} />
      <footer className={styles.formFooter}>
        <strong>{`${texts.estimatedTotal} ${formatCop(orderEstimatedTotal(form.lines))}`}</strong>
        <div className={styles.formButtons}>
          {editing ? (
            <button type="button" className="secondary-button" onClick={model.resetForm}>
              {texts.cancelEditing}
            </button>
          ) : null}
          <button type="submit" className="primary-button" disabled={busy || saving || form.lines.length === 0 || form.customer === null}>
            {saveText}
          </button>
        </div>
      </footer>
    </form>
  );
}
