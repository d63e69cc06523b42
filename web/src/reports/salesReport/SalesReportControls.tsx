import { useId, type ReactNode } from 'react';
import type { CatalogOption } from '../../core/records/bootstrapRecords';
import type { ReportOperator } from './reportOperators';
import type { SalesReportPriceList } from './salesReportCompanions';
import type { SalesReportDocumentType } from './salesReportRecords';
import { salesReportTexts as texts } from './salesReportTexts';
import styles from './SalesReportPage.module.css';
import { DateInput } from '../../core/ui';

export type PeriodMode = 'today' | 'custom';

interface SalesReportControlsProps {
  mode: PeriodMode;
  from: string;
  to: string;
  today: string;
  branchId: string;
  documentType: SalesReportDocumentType;
  priceListId: string;
  operatorId: string;
  branches: readonly CatalogOption[];
  priceLists: readonly SalesReportPriceList[];
  operators: readonly ReportOperator[];
  onMode(mode: PeriodMode): void;
  onDate(field: 'from' | 'to', value: string): void;
  onBranch(branchId: string): void;
  onDocumentType(documentType: SalesReportDocumentType): void;
  onPriceList(priceListId: string): void;
  onOperator(operatorId: string): void;
  actions: ReactNode;
}

// The label stands beside the select, not around it, so the options' texts are not part of its name.
function Select({ label, value, onChange, children }: { label: string; value: string; onChange(value: string): void; children: ReactNode }) {
  const id = useId();
  return (
    <div className={styles.control}>
      <label htmlFor={id}>{label}</label>
      <select id={id} value={value} onChange={(event) => onChange(event.target.value)}>
        {children}
      </select>
    </div>
  );
}

/** The period, the filters and the report's buttons. */
export function SalesReportControls(props: SalesReportControlsProps) {
  const { mode, from, to, today } = props;
  return (
    <section className={styles.controls}>
      <div className={styles.period}>
        <span className={styles.controlLabel}>{texts.period}</span>
        <div role="group" aria-label={texts.periodGroup} className={styles.segmented}>
          <button type="button" aria-pressed={mode === 'today'} onClick={() => props.onMode('today')}>
            {texts.today}
          </button>
          <button type="button" aria-pressed={mode === 'custom'} onClick={() => props.onMode('custom')}>
            {texts.otherDates}
          </button>
        </div>
        {mode === 'custom' ? (
          <div className={styles.dates}>
            <label className={styles.control}>
              <span>{texts.from}</span>
              <DateInput value={from} max={to} onChange={(date) => props.onDate('from', date)} />
            </label>
            <label className={styles.control}>
              <span>{texts.to}</span>
              <DateInput value={to} min={from} max={today} onChange={(date) => props.onDate('to', date)} />
            </label>
          </div>
        ) : (
          <p className={styles.muted}>{texts.showingToday}</p>
        )}
      </div>
      <div className={styles.filters}>
        <Select label={texts.branch} value={props.branchId} onChange={props.onBranch}>
          <option value="">{texts.allFeminine}</option>
          {props.branches.map((branch) => (
            <option key={branch.id} value={branch.id}>
              {branch.name}
            </option>
          ))}
        </Select>
        <Select label={texts.type} value={props.documentType} onChange={(value) => props.onDocumentType(value as SalesReportDocumentType)}>
          <option value="">{texts.allMasculine}</option>
          <option value="remittance">{texts.typeOptions.remittance}</option>
          <option value="electronic">{texts.typeOptions.electronic}</option>
        </Select>
        <Select label={texts.priceList} value={props.priceListId} onChange={props.onPriceList}>
          <option value="">{texts.allFeminine}</option>
          {props.priceLists.map((list) => (
            <option key={list.id} value={list.id}>
              {list.name}
            </option>
          ))}
        </Select>
        <Select label={texts.operator} value={props.operatorId} onChange={props.onOperator}>
          <option value="">{texts.allMasculine}</option>
          {props.operators.map((operator) => (
            <option key={operator.id} value={operator.id}>
              {operator.name}
            </option>
          ))}
        </Select>
      </div>
      <div className={styles.actions}>{props.actions}</div>
    </section>
  );
}
