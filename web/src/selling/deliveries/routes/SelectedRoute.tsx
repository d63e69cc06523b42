import { useId } from 'react';
import type { DeliveryOrder } from '../records/deliveryOrder';
import type { DeliveryRoute, RouteStop, StopOutcome } from '../records/deliveryRoute';
import { stopOutcomeLabel } from './logic/routeLabels';
import { stopsInOrder } from './logic/routeStops';
import { routeTexts } from './logic/routeTexts';
import { routesViewTexts as texts } from './routesViewTexts';
import styles from './RoutesView.module.css';

export interface SelectedRouteProps {
  route: DeliveryRoute;
  ordersById: ReadonlyMap<string, DeliveryOrder>;
  novelties: Readonly<Record<string, string>>;
  onNoveltyChange(stopId: string, novelty: string): void;
  busy: boolean;
  onMove(index: number, direction: 'up' | 'down'): void;
  onDispatch(): void;
  onOutcome(stop: RouteStop, outcome: StopOutcome): void;
  onRouteSheet(): void;
}

/** One route: its sheet, its dispatch while planned, and its stops with what each state allows. */
export function SelectedRoute({ route, ordersById, novelties, onNoveltyChange, busy, onMove, onDispatch, onOutcome, onRouteSheet }: SelectedRouteProps) {
  const id = useId();
  const stops = stopsInOrder(route);
  const draft = route.status === 'draft';
  const dispatched = route.status === 'dispatched';
  return (
    <article className={styles.route} aria-labelledby={`${id}-heading`}>
      <header className={styles.routeHeader}>
        <h3 id={`${id}-heading`}>{texts.routeHeading(route.number, route.driver)}</h3>
        <div className={styles.actions}>
          <button type="button" className="secondary-button" disabled={busy} onClick={onRouteSheet}>
            {busy ? routeTexts.verifying : texts.routeSheet}
          </button>
          {draft ? (
            <button type="button" className="primary-button" disabled={busy} onClick={onDispatch}>
              {texts.dispatch}
            </button>
          ) : null}
        </div>
      </header>
      <ol className={styles.stops} aria-label={texts.stopsLabel(route.number)}>
        {stops.map((stop, index) => {
          const order = ordersById.get(stop.orderId);
          const orderNumber = order?.number ?? stop.orderId;
          return (
            <li key={stop.id} className={styles.stop}>
              <div className={styles.stopInfo}>
                <strong>{texts.stopTitle(orderNumber, order?.customerName ?? '')}</strong>
                {order ? <span>{texts.stopPlace(order.address, order.city, order.customerPhone)}</span> : null}
                <span>{texts.stopOutcome(stopOutcomeLabel(stop.outcome), stop.novelty)}</span>
              </div>
              {draft ? (
                <div className={styles.actions}>
                  <button
                    type="button"
                    className="secondary-button"
                    aria-label={texts.moveUp(orderNumber)}
                    disabled={busy || index === 0}
                    onClick={() => onMove(index, 'up')}
                  >
                    ↑
                  </button>
                  <button
                    type="button"
                    className="secondary-button"
                    aria-label={texts.moveDown(orderNumber)}
                    disabled={busy || index === stops.length - 1}
                    onClick={() => onMove(index, 'down')}
                  >
                    ↓
                  </button>
                </div>
              ) : null}
              {dispatched && stop.outcome === 'pending' ? (
                <div className={styles.actions}>
                  <input
                    aria-label={texts.noveltyLabel(orderNumber)}
                    maxLength={500}
                    placeholder={texts.noveltyPlaceholder}
                    value={novelties[stop.id] ?? ''}
                    onChange={(event) => onNoveltyChange(stop.id, event.target.value)}
                  />
                  <button type="button" className="primary-button" disabled={busy} onClick={() => onOutcome(stop, 'delivered')}>
                    {texts.delivered}
                  </button>
                  <button type="button" className="secondary-button" disabled={busy} onClick={() => onOutcome(stop, 'not_delivered')}>
                    {texts.notDelivered}
                  </button>
                </div>
              ) : null}
            </li>
          );
        })}
      </ol>
    </article>
  );
}
