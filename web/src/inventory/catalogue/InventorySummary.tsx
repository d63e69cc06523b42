// The summary buttons and the state chips: both set the state filter and show the counts.
import { formatCop } from '../../core/money/copFormat';
import type { CatalogueCounts, StateFilter } from './logic/catalogueFilter';
import styles from './InventoryPage.module.css';

interface SummaryProps {
  counts: CatalogueCounts;
  costsVisible: boolean;
  state: StateFilter;
  onStateChange(state: StateFilter): void;
}

export function InventorySummaryButtons({ counts, costsVisible, state, onStateChange }: SummaryProps) {
  const cards: { label: string; value: string; detail: string; filter: StateFilter; tone?: string }[] = [
    { label: 'Referencias', value: String(counts.products), detail: 'en el catálogo', filter: 'all' },
    ...(costsVisible ? [{ label: 'Valor al costo', value: formatCop(counts.valueAtCostCop), detail: 'en bodega ahora', filter: 'all' as const }] : []),
    { label: 'Para pedir', value: String(counts.toReorder), detail: 'bajo el mínimo', filter: 'low', tone: styles.toneWarning },
    { label: 'Por vencer', value: String(counts.expiring), detail: 'próximos 30 días', filter: 'expiring', tone: styles.toneDanger },
  ];
  return (
    <section className={styles.summary} aria-label="Resumen del inventario">
      {cards.map((card) => (
        <button
          key={card.label}
          type="button"
          className={`${styles.summaryCard} ${state === card.filter ? styles.active : ''}`}
          aria-pressed={state === card.filter}
          onClick={() => onStateChange(card.filter)}
        >
          <span>{card.label}</span>
          <strong className={card.tone}>{card.value}</strong>
          <small>{card.detail}</small>
        </button>
      ))}
    </section>
  );
}

export function InventoryStateChips({ counts, costsVisible, state, onStateChange }: SummaryProps) {
  const chips: { label: string; count: number; filter: StateFilter }[] = [
    { label: 'Todo el catálogo', count: counts.products, filter: 'all' },
    { label: 'Para pedir', count: counts.toReorder, filter: 'low' },
    { label: 'Agotados', count: counts.outOfStock, filter: 'empty' },
    { label: 'Por vencer', count: counts.expiring, filter: 'expiring' },
    ...(costsVisible ? [{ label: 'Precio < costo', count: counts.belowCost, filter: 'below-cost' as const }] : []),
  ];
  return (
    <div className={styles.chips} role="group" aria-label="Estados del catálogo">
      {chips.map((chip) => (
        <button key={chip.filter} type="button" className={styles.chip} aria-pressed={state === chip.filter} onClick={() => onStateChange(chip.filter)}>
          {chip.label} <span className={styles.chipCount}>{chip.count}</span>
        </button>
      ))}
    </div>
  );
}
