import { SearchIcon } from '../../../core/theme/icons';
import { movementTexts } from '../logic/movementTexts';
import styles from './MovementReport.module.css';
import { DateInput } from '../../../core/ui';

export interface InventoryReportFiltersProps {
  search: string;
  dateFrom: string;
  dateTo: string;
  onSearchChange(text: string): void;
  onDateFromChange(date: string): void;
  onDateToChange(date: string): void;
  onClear(): void;
  onExport(): void;
  exportDisabled: boolean;
  exporting?: boolean;
  minimumDate: string;
  maximumDate: string;
  placeholder?: string;
}

/** The filter bar of the movement reports: a search, a date range, clearing and the workbook download. */
export function InventoryReportFilters({
  search,
  dateFrom,
  dateTo,
  onSearchChange,
  onDateFromChange,
  onDateToChange,
  onClear,
  onExport,
  exportDisabled,
  exporting = false,
  minimumDate,
  maximumDate,
  placeholder = movementTexts.filterPlaceholder,
}: InventoryReportFiltersProps) {
  const anySet = search !== '' || dateFrom !== '' || dateTo !== '';
  return (
    <section className={styles.filters} aria-label={movementTexts.filtersHeading}>
      <label className={styles.searchField}>
        {movementTexts.filterSearch}
        <span className={styles.searchBox}>
          <SearchIcon aria-hidden="true" />
          <input type="search" autoComplete="off" placeholder={placeholder} value={search} onChange={(event) => onSearchChange(event.target.value)} />
        </span>
      </label>
      <label>
        {movementTexts.filterFrom}
        <DateInput min={minimumDate} max={dateTo || maximumDate} value={dateFrom} onChange={(date) => onDateFromChange(date)} />
      </label>
      <label>
        {movementTexts.filterTo}
        <DateInput min={dateFrom || minimumDate} max={maximumDate} value={dateTo} onChange={(date) => onDateToChange(date)} />
      </label>
      <button type="button" className="secondary-button" disabled={!anySet} onClick={onClear}>
        {movementTexts.clearFilters}
      </button>
      <button type="button" className="primary-button" disabled={exporting || exportDisabled} onClick={onExport}>
        {exporting ? movementTexts.preparing : movementTexts.download}
      </button>
    </section>
  );
}
