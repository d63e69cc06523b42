import { useId, type RefObject } from 'react';
import { displayDocumentNumber } from '../../../cash';
import type { CatalogOption } from '../../../core/records/bootstrapRecords';
import { formatCop } from '../../../core/money/copFormat';
import { SearchIcon } from '../../../core/theme/icons';
import { DateInput, Field, TextField } from '../../../core/ui';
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

function Choice({ label, value, options, onChange }: { label: string; value: string; options: readonly CatalogOption[]; onChange(id: string): void }) {
  return (
    <Field label={label}>
      {(control) => (
        <select {...control} value={value} onChange={(event) => onChange(event.target.value)}>
          {options.map((option) => (
            <option key={option.id} value={option.id}>
              {option.name}
            </option>
          ))}
        </select>
      )}
    </Field>
  );
}

/** The order card: who, where and when, then what; the browser checks the fields before the save. */
export function OrderForm({ model, branches, warehouses, priceLists, busy, headingRef, onOpenCustomerDialog }: OrderFormProps) {
  const id = useId();
  const { form, saving } = model;
  const editing = form.editingOrderId !== null;
  const saveText = saving ? texts.saving : editing ? texts.saveChanges : texts.save;
  const customerChoice = form.customer ? `${form.customer.name} · ${displayDocumentNumber(form.customer.documentNumber)}` : texts.chooseCustomer;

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
        <Field label={<span id={`${id}-customer`}>{texts.customer}</span>}>
          {(control) => (
            <button
              {...control}
              type="button"
              aria-labelledby={`${id}-customer ${id}-customer-choice`}
              className={`${control.className} ${styles.customerButton}`}
              onClick={onOpenCustomerDialog}
            >
              <SearchIcon width={18} height={18} />
              {/* A long name is cut with an ellipsis; the title shows it whole. */}
              <span id={`${id}-customer-choice`} title={customerChoice}>
                {customerChoice}
              </span>
            </button>
          )}
        </Field>
        <TextField label={texts.phone} readOnly value={form.customer?.phone ?? ''} placeholder={texts.phonePlaceholder} />
        <TextField
          label={texts.address}
          required
          minLength={3}
          maxLength={180}
          value={form.address}
          onChange={(event) => model.setText('address', event.target.value)}
        />
        <TextField label={texts.city} maxLength={120} placeholder={texts.cityPlaceholder} value={form.city} onChange={(event) => model.setText('city', event.target.value)} />
        <Field label={texts.deliveryDate}>
          {(control) => <DateInput {...control} required value={form.deliveryDate} onChange={(date) => model.setText('deliveryDate', date)} />}
        </Field>
        <Choice label={texts.branch} value={form.branchId} options={branches} onChange={(branchId) => model.setText('branchId', branchId)} />
        <Choice label={texts.warehouse} value={form.locationId} options={warehouses} onChange={(locationId) => model.setText('locationId', locationId)} />
        <Field label={texts.notes} className={styles.fullWidth}>
          {(control) => (
            <textarea
              {...control}
              className={`${control.className} ${styles.notes}`}
              maxLength={500}
              placeholder={texts.notesPlaceholder}
              value={form.notes}
              onChange={(event) => model.setText('notes', event.target.value)}
            />
          )}
        </Field>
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
