import { useId } from 'react';
import { bogotaDate } from '../../../core/dates/bogotaDate';
import type { OrderFilters } from '../logic/orderFilter';
import { orderFilterOptions } from '../logic/orderStatus';
import { ordersListTexts as texts } from './ordersListTexts';
import styles from './OrdersList.module.css';
import { DateInput } from '../../../core/ui';

/** The list's filters: today's deliveries by default, "Hoy" to come back, "Ver todos" to lift them. */
export function OrderFilterBar({ filters, onChange }: { filters: OrderFilters; onChange(filters: OrderFilters): void }) {
  const id = useId();
  return (
    <div className={styles.filters}>
      <label htmlFor={`${id}-status`}>
        {texts.statusFilter}
        <select
          id={`${id}-status`}
          value={filters.status}
          onChange={(event) => onChange({ ...filters, status: event.target.value as OrderFilters['status'] })}
        >
          {orderFilterOptions.map((option) => (
            <option key={option.value} value={option.value}>
              {option.label}
            </option>
          ))}
        </select>
      </label>
      <label htmlFor={`${id}-from`}>
        {texts.fromFilter}
        <DateInput
          id={`${id}-from`}
          value={filters.from}
          max={filters.to || undefined}
          onChange={(date) => onChange({ ...filters, from: date })}
        />
      </label>
      <label htmlFor={`${id}-to`}>
        {texts.toFilter}
        <DateInput
          id={`${id}-to`}
          value={filters.to}
          min={filters.from || undefined}
          onChange={(date) => onChange({ ...filters, to: date })}
        />
      </label>
      <button type="button" onClick={() => onChange({ ...filters, from: bogotaDate(), to: bogotaDate() })}>
        {texts.today}
      </button>
      <button type="button" onClick={() => onChange({ status: '', from: '', to: '' })}>
        {texts.showAll}
      </button>
    </div>
  );
}
