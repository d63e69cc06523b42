// The corrected lines: each one's list, quantity, price and discount can change, or it can go.
import type { Dispatch } from 'react';
import { formatCop } from '../../../core/money/copFormat';
import type { SaleLine } from '../../records/sale';
import invoiceStyles from '../../page/InvoicePage.module.css';
import { correctionLineNet } from '../logic/correctionArithmetic';
import {
  changeLineDiscount,
  changeLineList,
  changeLinePrice,
  changeLineQuantity,
  correctionLineLabel,
  removeLine,
  type CorrectionLine,
  type CorrectionPriceSettings,
} from '../logic/correctionLines';
import type { CorrectionEditorAction } from './correctionEditorState';
import { correctionEditorTexts as texts } from './correctionEditorTexts';
import styles from './CorrectionEditor.module.css';

interface CorrectionLinesTableProps {
  lines: readonly CorrectionLine[];
  /** The original lines name a product the catalogue no longer holds. */
  saleLines: readonly SaleLine[];
  settings: CorrectionPriceSettings;
  disabled: boolean;
  dispatch: Dispatch<CorrectionEditorAction>;
}

/** An emptied number field holds no number, which validation then refuses. */
function typedNumber(text: string): number {
  return text.trim() === '' ? Number.NaN : Number(text);
}

function shownNumber(value: number): number | '' {
  return Number.isFinite(value) ? value : '';
}

export function CorrectionLinesTable({ lines, saleLines, settings, disabled, dispatch }: CorrectionLinesTableProps) {
  const change = (next: CorrectionLine[]) => dispatch({ type: 'linesChanged', lines: next });

  if (lines.length === 0) {
    return (
      <section className={styles.linesCard}>
        <div className={styles.noLines}>
          <strong>{texts.noLinesTitle}</strong>
          <p>{texts.noLinesText}</p>
        </div>
      </section>
    );
  }

  return (
    <section className={styles.linesCard}>
      <table className={styles.linesTable}>
        <thead>
          <tr>
            {texts.linesHeaders.map((header, column) => (
              <th key={column} scope="col">
                {header}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {lines.map((line, position) => {
            const n = position + 1;
            const inCatalogue = settings.products.some((product) => product.id === line.productId);
            const label = correctionLineLabel(line.productId, settings.products, saleLines);
            return (
              <tr key={line.key}>
                <td>
                  <strong>{label.name}</strong>
                  <span className={invoiceStyles.lineDetail}>{label.reference}</span>
                  {inCatalogue ? (
                    <select
                      className={styles.lineList}
                      aria-label={texts.lineListAria(n)}
                      disabled={disabled}
                      value={line.priceListId ?? ''}
                      onChange={(event) => change(changeLineList(lines, line.key, event.target.value, settings))}
                    >
                      {line.priceListId === null ? (
                        <option value="" disabled>
                          {texts.historicalPrice}
                        </option>
                      ) : null}
                      {settings.priceLists.map((list) => (
                        <option key={list.id} value={list.id}>
                          {list.name}
                        </option>
                      ))}
                    </select>
                  ) : null}
                </td>
                <td>
                  <input
                    className={invoiceStyles.lineInput}
                    aria-label={texts.lineQuantityAria(n)}
                    type="number"
                    min={0.001}
                    step={0.001}
                    disabled={disabled}
                    value={shownNumber(line.quantity)}
                    onChange={(event) => change(changeLineQuantity(lines, line.key, typedNumber(event.target.value), settings))}
                  />
                </td>
                <td>
                  <input
                    className={invoiceStyles.lineInput}
                    aria-label={texts.linePriceAria(n)}
                    type="number"
                    min={0}
                    step={1}
                    disabled={disabled}
                    value={shownNumber(line.unitPriceCop)}
                    onChange={(event) => change(changeLinePrice(lines, line.key, Number(event.target.value)))}
                  />
                </td>
                <td>
                  <span className={invoiceStyles.percentInput}>
                    <input
                      className={invoiceStyles.lineInput}
                      aria-label={texts.lineDiscountAria(n)}
                      type="number"
                      min={0}
                      max={100}
                      step={0.01}
                      disabled={disabled}
                      value={shownNumber(line.discountPercent)}
                      onChange={(event) => change(changeLineDiscount(lines, line.key, Number(event.target.value)))}
                    />
                    <span aria-hidden="true">%</span>
                  </span>
                </td>
                <td>{texts.noTax}</td>
                <td className={invoiceStyles.lineTotal}>{formatCop(correctionLineNet(line))}</td>
                <td>
                  <button
                    type="button"
                    className={invoiceStyles.removeButton}
                    aria-label={texts.removeLineAria(n)}
                    disabled={disabled}
                    onClick={() => change(removeLine(lines, line.key))}
                  >
                    ×
                  </button>
                </td>
              </tr>
            );
          })}
        </tbody>
      </table>
    </section>
  );
}
