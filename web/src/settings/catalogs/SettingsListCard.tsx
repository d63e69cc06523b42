// One catalogue of the tenant: its options, a removal behind two confirmations, and an add form
// that keeps the typed name when the server refuses it.
import { useId, useState, type FormEvent } from 'react';
import type { CatalogKind, CatalogOption } from '../../core/records/bootstrapRecords';
import { TrashIcon } from '../../core/theme/icons';
import { catalogLabels, catalogTexts as texts, minimumOptionNameLength } from './catalogTexts';
import { RemoveSettingOptionDialog } from './RemoveSettingOptionDialog';
import styles from './Catalogs.module.css';

export interface SettingsListCardProps {
  kind: CatalogKind;
  options: readonly CatalogOption[];
  canManage: boolean;
  /** Rejects when the option was not created. */
  onAdd(name: string): Promise<void>;
  /** Rejects when the option was not removed. */
  onRemove(option: CatalogOption): Promise<void>;
}

export function SettingsListCard({ kind, options, canManage, onAdd, onRemove }: SettingsListCardProps) {
  const { label, cardDescription } = catalogLabels[kind];
  const inputId = useId();
  const [name, setName] = useState('');
  const [adding, setAdding] = useState(false);
  const [removing, setRemoving] = useState<CatalogOption | null>(null);
  const trimmed = name.trim();
  const canAdd = canManage && !adding && trimmed.length >= minimumOptionNameLength;

  async function add(event: FormEvent<HTMLFormElement>) {
    event.preventDefault();
    if (!canAdd) return;
    setAdding(true);
    try {
      await onAdd(trimmed);
      setName('');
    } catch {
      // The page shows why; the name stays to be corrected.
    } finally {
      setAdding(false);
    }
  }

  return (
    <div className={`settings-list-card ${styles.card}`}>
      <header className={styles.heading}>
        <div>
          <p className="page-kicker">{texts.kicker}</p>
          <h3>{label}</h3>
        </div>
        <span className={styles.count}>{options.length}</span>
      </header>
      <p className={styles.description}>{cardDescription}</p>
      <ul className={styles.options}>
        {options.map((option) => (
          <li key={option.id} className={styles.option}>
            <span className={styles.optionName}>{option.name}</span>
            {option.isDefault ? <span className={styles.principal}>{texts.principal}</span> : null}
            <button
              type="button"
              className={styles.removeButton}
              aria-label={texts.removeLabel(option.name)}
              disabled={!canManage}
              onClick={() => setRemoving(option)}
            >
              <TrashIcon width={18} height={18} />
            </button>
          </li>
        ))}
      </ul>
      <form className={styles.addForm} onSubmit={(event) => void add(event)}>
        <label htmlFor={inputId} className="visually-hidden">
          {texts.newNameLabel(label)}
        </label>
        <input id={inputId} value={name} placeholder={texts.newNamePlaceholder(label)} onChange={(event) => setName(event.target.value)} />
        <button type="submit" className={styles.addButton} disabled={!canAdd}>
          {adding ? texts.adding : texts.add}
        </button>
      </form>
      {removing ? (
        <RemoveSettingOptionDialog option={removing} label={label} onClose={() => setRemoving(null)} onConfirm={() => onRemove(removing)} />
      ) : null}
    </div>
  );
}
