// One field of one product, saved on its own and audited by the server.
import { useState, type KeyboardEvent } from 'react';
import { parseMoneyInput } from '../../core/money/moneyInput';
import { BoxIcon } from '../../core/theme/icons';
import { Dialog } from '../../core/ui/Dialog';
import { Field } from '../../core/ui/Field';
import { MoneyField } from '../../core/ui/MoneyField';
import { TextField } from '../../core/ui/TextField';
import type { ProductGroup } from '../records/product';
import { productTaxRates } from '../records/product';
import { renameProduct, setProductPrice, updateProductBarcode, updateProductGroup, updateProductTaxRate } from './api/productEditsApi';
import { catalogueTexts } from './logic/catalogueTexts';
import { barcodeInput, canSaveEdit, editorTexts, initialEditorValue, noGroupValue, type ProductEditTarget } from './logic/productEditorRules';
import styles from './InventoryPage.module.css';

interface ProductEditorDialogProps {
  target: ProductEditTarget;
  groups: readonly ProductGroup[];
  tenantId: string;
  onClose(): void;
  onSaved(successText: string): void;
}

function save(target: ProductEditTarget, value: string, tenantId: string): Promise<unknown> {
  const id = target.product.id;
  switch (target.kind) {
    case 'name':
      return renameProduct(id, value.trim(), tenantId);
    case 'barcode':
      return updateProductBarcode(id, value, tenantId);
    case 'tax':
      return updateProductTaxRate(id, Number(value), tenantId);
    case 'group':
      return updateProductGroup(id, value === noGroupValue ? null : value, tenantId);
    case 'price':
      return setProductPrice(id, target.list.id, parseMoneyInput(value), tenantId);
  }
}

export function ProductEditorDialog({ target, groups, tenantId, onClose, onSaved }: ProductEditorDialogProps) {
  const [value, setValue] = useState(() => initialEditorValue(target));
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const texts = editorTexts(target);
  const savable = canSaveEdit(target, value) && !saving;

  async function submit() {
    if (!savable) return;
    setSaving(true);
    setError(null);
    try {
      await save(target, value, tenantId);
      onSaved(texts.success);
    } catch (failure) {
      setError(failure instanceof Error && failure.message ? failure.message : catalogueTexts.saveFailure);
      setSaving(false);
    }
  }

  const saveOnEnter = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    void submit();
  };

  function field() {
    switch (target.kind) {
      case 'name':
        return <TextField label={texts.label} value={value} maxLength={120} autoComplete="off" onChange={(event) => setValue(event.target.value)} onKeyDown={saveOnEnter} />;
      case 'barcode':
        return (
          <TextField
            label={texts.label}
            value={value}
            inputMode="numeric"
            autoComplete="off"
            hint={value !== '' && !canSaveEdit(target, value) ? catalogueTexts.barcodeHint : undefined}
            onChange={(event) => setValue(barcodeInput(event.target.value))}
            onKeyDown={saveOnEnter}
          />
        );
      case 'tax':
        return (
          <Field label={texts.label}>
            {(control) => (
              <select {...control} value={value} onChange={(event) => setValue(event.target.value)}>
                {productTaxRates.map((rate) => (
                  <option key={rate} value={String(rate)}>{`${rate} %`}</option>
                ))}
              </select>
            )}
          </Field>
        );
      case 'group':
        return (
          <Field label={texts.label}>
            {(control) => (
              <select {...control} value={value} onChange={(event) => setValue(event.target.value)}>
                <option value={noGroupValue}>{catalogueTexts.noGroup}</option>
                {groups.map((group) => (
                  <option key={group.id} value={group.id}>
                    {group.name}
                  </option>
                ))}
              </select>
            )}
          </Field>
        );
      case 'price':
        return (
          <div className={styles.moneyBox}>
            <span aria-hidden="true">$</span>
            <MoneyField label={texts.label} value={value} maxLength={15} onChange={(text) => setValue(text)} onKeyDown={saveOnEnter} />
          </div>
        );
    }
  }

  return (
    <Dialog
      title={texts.title}
      kicker={
        <span className={styles.dialogKicker}>
          <BoxIcon aria-hidden="true" /> Edición segura
        </span>
      }
      busy={saving}
      onClose={onClose}
      footer={
        <>
          <button type="button" className="secondary-button" disabled={saving} onClick={onClose}>
            Cancelar
          </button>
          <button type="button" className="primary-button" disabled={!savable} onClick={() => void submit()}>
            {saving ? 'Guardando…' : 'Guardar cambio'}
          </button>
        </>
      }
    >
      <p className={styles.dialogProduct}>{target.product.name}</p>
      {field()}
      {error ? (
        <p className={styles.dialogError} role="alert">
          {error}
        </p>
      ) : null}
    </Dialog>
  );
}
