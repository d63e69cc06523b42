// Tells every open window of the tenant which data topics changed: this window
// through a window event, the other windows of the origin through a
// BroadcastChannel. Messages never carry data; subscribers reload.

export type DataChangeTopic =
  | 'cash'
  | 'commercial'
  | 'inventory'
  | 'portfolio'
  | 'products'
  | 'sales'
  | 'price-lists'
  | 'product-groups'
  | 'advances'
  | 'purchases'
  | 'operator-modules';

export interface DataChangeMessage {
  occurredAt: number;
  originId: string;
  tenantId: string;
  topics: DataChangeTopic[];
}

const eventName = 'tendral:tenant-data-change';
const channelName = 'tendral-pos-tenant-data';

function makeOriginId(): string {
  if (typeof crypto !== 'undefined' && typeof crypto.randomUUID === 'function') return crypto.randomUUID();
  return `session-${Date.now()}-${Math.random()}`;
}

export const dataChangeOriginId = makeOriginId();

let channel: BroadcastChannel | null | undefined;

function busChannel(): BroadcastChannel | null {
  if (channel === undefined) {
    channel = typeof BroadcastChannel === 'undefined' ? null : new BroadcastChannel(channelName);
  }
  return channel;
}

function isDataChangeMessage(value: unknown): value is DataChangeMessage {
  if (typeof value !== 'object' || value === null) return false;
  const message = value as Partial<DataChangeMessage>;
  return typeof message.tenantId === 'string' && Array.isArray(message.topics);
}

export function publishDataChange(tenantId: string, topics: readonly DataChangeTopic[]): void {
  if (typeof window === 'undefined') return;
  const message: DataChangeMessage = {
    occurredAt: Date.now(),
    originId: dataChangeOriginId,
    tenantId,
    topics: [...new Set(topics)],
  };
  window.dispatchEvent(new CustomEvent<DataChangeMessage>(eventName, { detail: message }));
  busChannel()?.postMessage(message);
}

export function subscribeDataChange(
  tenantId: string,
  topics: readonly DataChangeTopic[],
  listener: () => void,
): () => void {
  if (typeof window === 'undefined') return () => undefined;
  const matches = (message: unknown): boolean =>
    isDataChangeMessage(message) &&
    message.tenantId === tenantId &&
    message.topics.some((topic) => topics.includes(topic));

  const onEvent = (event: Event) => {
    if (matches((event as CustomEvent<unknown>).detail)) listener();
  };
  // This window's own publications arrive through the event; the channel is for the others.
  const onMessage = (event: MessageEvent<unknown>) => {
    const message = event.data;
    if (matches(message) && (message as DataChangeMessage).originId !== dataChangeOriginId) listener();
  };
  window.addEventListener(eventName, onEvent);
  const bus = busChannel();
  bus?.addEventListener('message', onMessage);
  return () => {
    window.removeEventListener(eventName, onEvent);
    bus?.removeEventListener('message', onMessage);
  };
}
