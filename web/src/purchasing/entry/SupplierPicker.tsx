// "Proveedor": a button with the chosen supplier that opens a searchable list of the suppliers and
// the way to create one.
import { useState } from 'react';
import { filterSuppliers } from '../logic/supplierSearch';
import type { Supplier } from '../records/supplier';
import { entryTexts } from './entryTexts';
import styles from './PurchaseEntry.module.css';

interface SupplierPickerProps {
  suppliers: readonly Supplier[];
  chosen: Supplier | null;
  onChoose(supplier: Supplier): void;
  onCreate(): void;
}

export function SupplierPicker({ suppliers, chosen, onChoose, onCreate }: SupplierPickerProps) {
  const [open, setOpen] = useState(false);
  const [search, setSearch] = useState('');
  const matches = filterSuppliers(suppliers, search);

  return (
    <div className={styles.supplierPicker}>
      <span className={styles.label} id="purchase-supplier-label">
        {entryTexts.supplier}
      </span>
      <button
        type="button"
        className={styles.supplierButton}
        aria-labelledby="purchase-supplier-label purchase-supplier-value"
        aria-expanded={open}
        onClick={() => setOpen((wasOpen) => !wasOpen)}
      >
        <span id="purchase-supplier-value">{chosen ? chosen.name : entryTexts.supplierPlaceholder}</span>
        <span aria-hidden="true">⌕</span>
      </button>
      {open ? (
        <div className={styles.supplierPanel}>
          <label className={styles.field}>
            <span className={styles.label}>{entryTexts.supplierSearch}</span>
            <input type="search" autoFocus autoComplete="off" placeholder={entryTexts.supplierSearchPlaceholder} value={search} onChange={(event) => setSearch(event.target.value)} />
          </label>
          {suppliers.length === 0 ? <p className={styles.muted}>{entryTexts.noSuppliers}</p> : null}
          <ul className={styles.supplierList}>
            {matches.map((supplier) => (
              <li key={supplier.id}>
                <button
                  type="button"
                  onClick={() => {
                    setOpen(false);
                    onChoose(supplier);
                  }}
                >
                  <strong>{supplier.name}</strong>
                  <span>{supplier.identificationNumber}</span>
                </button>
              </li>
            ))}
          </ul>
          <button
            type="button"
            className="secondary-button"
            onClick={() => {
              setOpen(false);
              onCreate();
            }}
          >
            {entryTexts.createSupplier}
          </button>
        </div>
      ) : null}
    </div>
  );
}
