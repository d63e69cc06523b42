import { useState } from 'react';
import { Field, TextField } from '../../core/ui';
import type { ProductGroup } from '../records/product';
import { acceptedCatalogName, catalogNameMaxLength } from './catalogNames';
import { createProductGroup } from './catalogRequests';
import { productCreateTexts as texts } from './productCreateTexts';
import { messageOf } from './useCatalogLists';
import styles from './ProductCreateForm.module.css';

const createGroupValue = '__create_product_group__';

interface GroupPanelProps {
  tenantId: string;
  groups: ProductGroup[];
  loading: boolean;
  groupId: string;
  onGroupChange(groupId: string): void;
  /** Created and chosen. */
  onGroupCreated(group: ProductGroup): void;
  onMessage(message: string | null): void;
}

/** The group select with its small form for a new group; the form's buttons never submit the product. */
export function GroupPanel({ tenantId, groups, loading, groupId, onGroupChange, onGroupCreated, onMessage }: GroupPanelProps) {
  const [formOpen, setFormOpen] = useState(false);
  const [name, setName] = useState('');
  const [saving, setSaving] = useState(false);

  function choose(value: string) {
    if (value === createGroupValue) {
      onMessage(null);
      setName('');
      setFormOpen(true);
      return;
    }
    setFormOpen(false);
    onGroupChange(value);
  }

  async function save() {
    const accepted = acceptedCatalogName(name);
    if (!accepted) {
      onMessage(texts.groupNameLength);
      return;
    }
    setSaving(true);
    try {
      onGroupCreated(await createProductGroup(accepted, tenantId));
      setName('');
      setFormOpen(false);
    } catch (error) {
      onMessage(messageOf(error, texts.groupSaveFailed));
    } finally {
      setSaving(false);
    }
  }

  function cancel() {
    setFormOpen(false);
    setName('');
    onMessage(null);
  }

  return (
    <section className={styles.panel} aria-labelledby="product-group-heading">
      <header className={styles.panelHeader}>
        <h3 id="product-group-heading">{texts.groupHeading}</h3>
        <span className={styles.badge}>{texts.optionalBadge}</span>
      </header>
      <p className={styles.panelText}>{texts.groupText}</p>
      <Field label={texts.groupLabel}>
        {(control) => (
          <select {...control} value={groupId} disabled={loading} onChange={(event) => choose(event.target.value)}>
            <option value="">{texts.noGroup}</option>
            {groups.map((group) => (
              <option key={group.id} value={group.id}>
                {group.name}
              </option>
            ))}
            <option value={createGroupValue}>{texts.createGroupOption}</option>
          </select>
        )}
      </Field>
      {formOpen ? (
        <div className={styles.smallForm}>
          <TextField
            label={texts.newGroupLabel}
            value={name}
            maxLength={catalogNameMaxLength}
            placeholder={texts.newGroupPlaceholder}
            autoComplete="off"
            autoFocus
            onChange={(event) => setName(event.target.value)}
          />
          <div className={styles.smallFormActions}>
            <button type="button" className="secondary-button" disabled={saving} onClick={() => void save()}>
              {saving ? texts.saving : texts.saveGroup}
            </button>
            <button type="button" className="secondary-button" disabled={saving} onClick={cancel}>
              {texts.cancel}
            </button>
          </div>
        </div>
      ) : null}
    </section>
  );
}
