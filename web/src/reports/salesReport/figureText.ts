import { formatCop } from '../../core/money/copFormat';
import { formatDecimal } from '../../core/numbers/decimalText';
import { salesReportTexts as texts } from './salesReportTexts';

/** Whether the report is shown and whether its returns could be read: what every figure depends on. */
export interface FigureContext {
  shown: boolean;
  loading: boolean;
  returnsAvailable: boolean;
}

export function formatCount(value: number): string {
  return formatDecimal(value, 3);
}

/**
 * A figure's text: before the report is shown it reads loading or unavailable; a figure that
 * counts returns cannot be confirmed while they are missing.
 */
export function figureText(context: FigureContext, format: () => string, dependsOnReturns = false): string {
  if (!context.shown) return context.loading ? texts.figureLoading : texts.unavailable;
  if (dependsOnReturns && !context.returnsAvailable) return texts.unavailable;
  return format();
}

export const copFigure = (amount: number) => () => formatCop(amount);
export const countFigure = (amount: number) => () => formatCount(amount);
