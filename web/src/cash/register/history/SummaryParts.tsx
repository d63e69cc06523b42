// The tile and the line of amounts that the day, month and closure views share.
import { formatCop } from '../../../core/money/copFormat';
import { formatSignedCop } from '../logic';

export function Tile({ label, value, highlight = false }: { label: string; value: string; highlight?: boolean }) {
  return (
    <div data-highlight={highlight || undefined}>
      <dt>{label}</dt>
      <dd>{value}</dd>
    </div>
  );
}

/** A label and its amount; a negative amount is written with its sign. */
export function Line({ label, value, strong = false }: { label: string; value: number; strong?: boolean }) {
  const text = value < 0 ? formatSignedCop(value) : formatCop(value);
  return (
    <div data-strong={strong || undefined}>
      <dt>{label}</dt>
      <dd>{text}</dd>
    </div>
  );
}
