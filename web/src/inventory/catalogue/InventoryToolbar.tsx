// Search, group, report period and the download.
import { Field } from '../../core/ui/Field';
import { TextField } from '../../core/ui/TextField';
import type { ProductGroup } from '../records/product';
import type { ReportPeriod } from './logic/reportPeriod';
import styles from './InventoryPage.module.css';
import { DateField } from '../../core/ui';

interface InventoryToolbarProps {
  search: string;
  onSearchChange(text: string): void;
  groupId: string;
  groups: readonly ProductGroup[];
  onGroupChange(groupId: string): void;
  period: ReportPeriod;
  today: string;
  onPeriodChange(period: ReportPeriod): void;
  exporting: boolean;
  onExport(): void;
}

export function InventoryToolbar({ search, onSearchChange, groupId, groups, onGroupChange, period, today, onPeriodChange, exporting, onExport }: InventoryToolbarProps) {
  return (
    <section className={styles.toolbar} aria-label="Filtros de inventario">
      <TextField
        label="Buscar artículo"
        type="search"
        placeholder="Busca por nombre, código o código de barras"
        autoComplete="off"
        value={search}
        onChange={(event) => onSearchChange(event.target.value)}
        fieldClassName={styles.searchField}
      />
      <Field label="Grupo">
        {(control) => (
          <select {...control} value={groupId} onChange={(event) => onGroupChange(event.target.value)}>
            <option value="all">Todos los grupos</option>
            {groups.map((group) => (
              <option key={group.id} value={group.id}>
                {group.name}
              </option>
            ))}
          </select>
        )}
      </Field>
      <DateField label="Desde" value={period.from} max={period.to} onChange={(date) => date && onPeriodChange({ ...period, from: date })} />
      <DateField
        label="Hasta"
        value={period.to}
        min={period.from}
        max={today}
        onChange={(date) => date && onPeriodChange({ ...period, to: date })}
      />
      <button type="button" className="primary-button" aria-label="Exportar a Excel" disabled={exporting} onClick={onExport}>
        {exporting ? 'Preparando…' : 'Descargar Excel'}
      </button>
    </section>
  );
}
