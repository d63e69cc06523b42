import type { TenantBranding } from '../../../../core/theme/tenantBranding';
import { BoxIcon, TruckIcon } from '../../../../core/theme/icons';
import { formatCop } from '../../../../core/money/copFormat';
import { shownQuantity } from '../../logic/shownQuantity';
import type { DeliveryOrder } from '../../records/deliveryOrder';
import type { DeliveryRoute, RouteStop } from '../../records/deliveryRoute';
import { settlementTexts } from '../logic/routeSettlement';
import { stopsInOrder } from '../logic/routeStops';
import { routeSheetTexts as texts } from './routeSheetTexts';
import styles from './RouteSheet.module.css';

export interface RouteSheetProps {
  route: DeliveryRoute;
  ordersById: ReadonlyMap<string, DeliveryOrder>;
  brandName: string;
  branding: TenantBranding;
}

function TickBox({ label, ticked }: { label: string; ticked: boolean }) {
  return (
    <div className={styles.tick}>
      <span className={styles.box}>{ticked ? '✓' : ''}</span>
      {label}
    </div>
  );
}

function StopRow({ stop, order }: { stop: RouteStop; order: DeliveryOrder }) {
  return (
    <tr>
      <td>{stop.position}</td>
      <td>
        <strong>{order.customerName}</strong>
        <span>{order.number}</span>
        <span>{order.saleNumber || texts.noSale}</span>
      </td>
      <td>
        <span>{order.address}</span>
        {order.city ? <span>{order.city}</span> : null}
        <span>{texts.phone(order.customerPhone)}</span>
      </td>
      <td>
        <strong>{order.packages.length}</strong>
        {order.lines.map((line) => (
          <span key={line.lineId}>
            {line.productName} {texts.itemQuantity(shownQuantity(line.quantity))}
          </span>
        ))}
      </td>
      <td>
        {settlementTexts(order.settlement).map((text, i) => (i === 0 ? <strong key={text}>{text}</strong> : <span key={text}>{text}</span>))}
      </td>
      <td>{formatCop(order.saleTotalCop ?? 0)}</td>
      <td>
        <TickBox label={texts.delivered} ticked={stop.outcome === 'delivered'} />
        <TickBox label={texts.notDelivered} ticked={stop.outcome === 'not_delivered'} />
      </td>
      <td>
        {order.notes ? <span>{texts.instructions(order.notes)}</span> : null}
        {stop.novelty ? <span>{stop.novelty}</span> : null}
        <span className={styles.writeLine} />
      </td>
    </tr>
  );
}

/**
 * The sheet the driver takes on the road. It sets no page size of its own, so like a label it
 * prints on the printer's page, whatever the toolbar calls the format.
 */
export function RouteSheet({ route, ordersById, brandName, branding }: RouteSheetProps) {
  const stops = stopsInOrder(route);
  const packageCount = stops.reduce((sum, stop) => sum + (ordersById.get(stop.orderId)?.packages.length ?? 0), 0);
  return (
    <div className={`delivery-print-document ${styles.document}`} data-format="label" aria-label={texts.documentName(route.number)}>
      <header className={styles.brand}>
        {branding.logoUrl ? <img className={styles.logo} src={branding.logoUrl} alt="" /> : null}
        <strong className={styles.brandName}>{brandName}</strong>
        <span className={styles.product}>
          {texts.product}
          <small>{texts.tagline}</small>
        </span>
      </header>
      <h2 className={styles.title}>
        {texts.title} <strong>{route.number}</strong>
      </h2>
      <p className={styles.meta}>
        <span>{route.date}</span>
        <span>{route.driver}</span>
        <span>
          <TruckIcon className={styles.icon} />
          {texts.stops(stops.length)}
        </span>
        <span>
          <BoxIcon className={styles.icon} />
          {texts.packages(packageCount)}
        </span>
      </p>
      <p className={styles.guide}>
        <TruckIcon className={styles.icon} />
        <strong>{texts.guide}</strong>
        <span className={styles.cheer}>{texts.cheer}</span>
      </p>
      <table className={styles.table}>
        <caption className="visually-hidden">{texts.caption(route.number)}</caption>
        <colgroup>
          {['4%', '15%', '20%', '13%', '13%', '10%', '13%', '12%'].map((width, i) => (
            <col key={i} style={{ width }} />
          ))}
        </colgroup>
        <thead>
          <tr>
            <th scope="col">{texts.columns.position}</th>
            <th scope="col">{texts.columns.customer}</th>
            <th scope="col">{texts.columns.address}</th>
            <th scope="col">
              {texts.columns.packages}
              <small>{texts.columns.contents}</small>
            </th>
            <th scope="col">{texts.columns.settlement}</th>
            <th scope="col">{texts.columns.total}</th>
            <th scope="col">{texts.columns.state}</th>
            <th scope="col">{texts.columns.novelty}</th>
          </tr>
        </thead>
        <tbody>
          {stops.map((stop) => {
            // A stop whose order left the snapshot gets no row; printing is refused before this.
            const order = ordersById.get(stop.orderId);
            return order ? <StopRow key={stop.id} stop={stop} order={order} /> : null;
          })}
        </tbody>
      </table>
    </div>
  );
}
