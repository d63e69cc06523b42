import { useId, type ReactNode } from 'react';
import type { DeliveryRoute } from '../records/deliveryRoute';
import { routeStatusLabel } from './logic/routeLabels';
import type { RoutePeriodFilter } from './logic/routePeriod';
import { routeTexts } from './logic/routeTexts';
import { routesViewTexts as texts } from './routesViewTexts';
import styles from './RoutesView.module.css';
import { DateInput } from '../../../core/ui';

export interface RoutesCardProps {
  /** Every route of the period, in the period's order. */
  period: readonly DeliveryRoute[];
  shown: readonly DeliveryRoute[];
  hiddenCount: number;
  filter: RoutePeriodFilter;
  onFilterChange(filter: RoutePeriodFilter): void;
  onShowOlder(): void;
  onExport(): void;
  selectedId: string | undefined;
  onSelect(routeId: string): void;
  /** The selected route's block, under the selector. */
  children: ReactNode;
}

/** The routes of the period: dates, export, the route selector and the selected route. */
export function RoutesCard({ period, shown, hiddenCount, filter, onFilterChange, onShowOlder, onExport, selectedId, onSelect, children }: RoutesCardProps) {
  const id = useId();
  return (
    <section className={styles.card} aria-labelledby={`${id}-heading`}>
      <header>
        <h2 id={`${id}-heading`}>
          {texts.cardHeading} <span className={styles.count}>{`${period.length}${texts.inPeriod}`}</span>
        </h2>
        <p className={styles.hint}>{texts.cardHint}</p>
      </header>
      <div className={styles.filters}>
        <label>
          {texts.from}
          <DateInput
            aria-label={texts.fromLabel}
            value={filter.from}
            max={filter.to || undefined}
            onChange={(date) => onFilterChange({ ...filter, from: date })}
          />
        </label>
        <label>
          {texts.to}
          <DateInput
            aria-label={texts.toLabel}
            value={filter.to}
            min={filter.from || undefined}
            onChange={(date) => onFilterChange({ ...filter, to: date })}
          />
        </label>
        <button type="button" className="secondary-button" onClick={() => onFilterChange({ from: '', to: '' })}>
          {texts.clearDates}
        </button>
        <button type="button" className="secondary-button" disabled={period.length === 0} onClick={onExport}>
          {texts.exportRoutes}
        </button>
      </div>
      {period.length === 0 ? (
        <p className={styles.empty}>{routeTexts.noRoutes}</p>
      ) : (
        <div className={styles.selector} role="group" aria-label={texts.selectorLabel}>
          {shown.map((route) => (
            <button
              key={route.id}
              type="button"
              className={route.id === selectedId ? `${styles.routeOption} ${styles.pressed}` : styles.routeOption}
              aria-pressed={route.id === selectedId}
              onClick={() => onSelect(route.id)}
            >
              {texts.selectorOption(route.number, route.date, routeStatusLabel(route.status))}
            </button>
          ))}
          {hiddenCount > 0 ? (
            <button type="button" className="secondary-button" onClick={onShowOlder}>
              {routeTexts.olderRoutes(hiddenCount)}
            </button>
          ) : null}
        </div>
      )}
      {children}
    </section>
  );
}
