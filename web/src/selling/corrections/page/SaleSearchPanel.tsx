import type { FormEvent } from 'react';
import { formatCop } from '../../../core/money/copFormat';
import { Field } from '../../../core/ui';
import { ModuleLoading } from '../../../core/workspace/ModuleLoading';
import type { Sale } from '../../records/sale';
import { recentSales } from '../logic/recentSales';
import { correctionsPageTexts as texts } from './correctionsPageTexts';
import styles from './RemittanceCorrectionsPage.module.css';

export interface SaleSearchPanelProps {
  sales: Sale[];
  searchText: string;
  loading: boolean;
  opening: boolean;
  onSearchTextChange(text: string): void;
  onSearch(): void;
  onOpen(saleId: string): void;
}

/** The number search and the recent sales; typing only filters the list, submitting asks the server. */
export function SaleSearchPanel({ sales, searchText, loading, opening, onSearchTextChange, onSearch, onOpen }: SaleSearchPanelProps) {
  function submit(event: FormEvent) {
    event.preventDefault();
    onSearch();
  }

  return (
    <section className={styles.panel} aria-label={texts.searchPanel}>
      <form className={styles.searchForm} onSubmit={submit}>
        <Field label={texts.searchLabel}>
          {(control) => (
            <input
              {...control}
              autoComplete="off"
              placeholder={texts.searchPlaceholder}
              value={searchText}
              onChange={(event) => onSearchTextChange(event.target.value)}
            />
          )}
        </Field>
        <button type="submit" className="primary-button" disabled={opening || loading}>
          {opening ? texts.opening : texts.search}
        </button>
      </form>
      {loading ? <ModuleLoading taskId="modificar-facturas" compact /> : <RecentSales sales={sales} searchText={searchText} opening={opening} onOpen={onOpen} />}
    </section>
  );
}

function RecentSales({ sales, searchText, opening, onOpen }: Pick<SaleSearchPanelProps, 'sales' | 'searchText' | 'opening' | 'onOpen'>) {
  if (sales.length === 0) return <p className={styles.muted}>{texts.noSales}</p>;
  return (
    <ul className={styles.recentList}>
      {recentSales(sales, searchText).map((sale) => (
        <li key={sale.id}>
          <button type="button" className={styles.recentSale} disabled={opening} onClick={() => onOpen(sale.id)}>
            <strong>{sale.number}</strong>
            <span>
              {sale.customerName} · {sale.documentType === 'electronic' ? texts.electronicKind : texts.remittanceKind}
            </span>
            <span>{formatCop(sale.totalCop)}</span>
          </button>
        </li>
      ))}
    </ul>
  );
}
