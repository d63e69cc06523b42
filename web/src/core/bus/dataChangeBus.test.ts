import { afterEach, describe, expect, it, vi } from 'vitest';
import { dataChangeOriginId, publishDataChange, subscribeDataChange, type DataChangeMessage } from './dataChangeBus';

const unsubscribers: (() => void)[] = [];
afterEach(() => unsubscribers.splice(0).forEach((stop) => stop()));

function subscribe(tenantId: string, topics: Parameters<typeof subscribeDataChange>[1]) {
  const listener = vi.fn();
  unsubscribers.push(subscribeDataChange(tenantId, topics, listener));
  return listener;
}

// Another window of the same origin posts on its own channel instance; a probe
// message posted after it marks the moment the first one has been handled.
async function otherWindowPost(message: DataChangeMessage): Promise<void> {
  const probed = new Promise<void>((resolve) => {
    const stop = subscribeDataChange('probe', ['cash'], () => {
      stop();
      resolve();
    });
  });
  const channel = new BroadcastChannel('tendral-pos-tenant-data');
  channel.postMessage(message);
  channel.postMessage({ occurredAt: 0, originId: 'probe-window', tenantId: 'probe', topics: ['cash'] });
  await probed;
  channel.close();
}

describe('data-change bus', () => {
  it('delivers a publication once in its own window, only to matching subscribers', async () => {
    const matching = subscribe('t1', ['sales', 'cash']);
    const otherTenant = subscribe('t2', ['sales']);
    const otherTopics = subscribe('t1', ['purchases']);
    const events: DataChangeMessage[] = [];
    const onEvent = (event: Event) => events.push((event as CustomEvent<DataChangeMessage>).detail);
    window.addEventListener('tendral:tenant-data-change', onEvent);

    publishDataChange('t1', ['sales', 'inventory', 'sales']);
    // Anything the channel might echo arrives before this probe.
    await otherWindowPost({ occurredAt: 0, originId: 'probe-window', tenantId: 'none', topics: [] });
    window.removeEventListener('tendral:tenant-data-change', onEvent);

    expect(matching).toHaveBeenCalledTimes(1);
    expect(otherTenant).not.toHaveBeenCalled();
    expect(otherTopics).not.toHaveBeenCalled();
    expect(events[0]).toMatchObject({ tenantId: 't1', originId: dataChangeOriginId, topics: ['sales', 'inventory'] });
  });

  it('delivers another window\'s publication through the channel, once', async () => {
    const listener = subscribe('t1', ['cash']);
    await otherWindowPost({ occurredAt: 1, originId: 'other-window', tenantId: 't1', topics: ['cash'] });
    expect(listener).toHaveBeenCalledTimes(1);
    await otherWindowPost({ occurredAt: 2, originId: dataChangeOriginId, tenantId: 't1', topics: ['cash'] });
    expect(listener).toHaveBeenCalledTimes(1);
  });

  it('stops delivering after unsubscribing', async () => {
    const listener = vi.fn();
    const stop = subscribeDataChange('t1', ['cash'], listener);
    stop();
    publishDataChange('t1', ['cash']);
    await otherWindowPost({ occurredAt: 1, originId: 'other-window', tenantId: 't1', topics: ['cash'] });
    expect(listener).not.toHaveBeenCalled();
  });
});
