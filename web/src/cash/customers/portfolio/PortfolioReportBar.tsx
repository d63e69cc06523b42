import { useState } from 'react';
import { bogotaDate } from '../../../core/dates/bogotaDate';
import { downloadXlsxWorkbook } from '../../../core/spreadsheet/xlsxWriter';
import { buildPortfolioWorkbook } from '../../../reports';
import type { Portfolio } from '../portfolioRecords';
import { defaultReportPeriod } from './portfolioDates';
import { portfolioTexts } from './portfolioTexts';
import styles from './Portfolio.module.css';
import { DateInput } from '../../../core/ui';

const texts = portfolioTexts.report;

/** The accounting workbook of the portfolio over a period the operator picks. */
export function PortfolioReportBar({ portfolio }: { portfolio: Portfolio }) {
  const [period, setPeriod] = useState(defaultReportPeriod);
  const today = bogotaDate();

  function download() {
    const sheets = buildPortfolioWorkbook({ from: period.from, portfolio, to: period.to });
    downloadXlsxWorkbook(texts.fileName(period.from, period.to), sheets);
  }

  return (
    <section className={`${styles.card} ${styles.reportBar}`} aria-label={texts.label}>
      <div>
        <h2>{texts.title}</h2>
        <p>{texts.text}</p>
      </div>
      <label>
        {texts.from}
        <DateInput value={period.from} max={period.to} onChange={(date) => setPeriod({ ...period, from: date })} />
      </label>
      <label>
        {texts.to}
        <DateInput value={period.to} min={period.from} max={today} onChange={(date) => setPeriod({ ...period, to: date })} />
      </label>
      <button type="button" className="report-download-button" onClick={download}>
        {texts.download}
      </button>
    </section>
  );
}
