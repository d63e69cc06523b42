// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ApiHealthWatch, unavailableRecheckMs } from './apiHealthWatch';

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

// A probe whose answers the test gives one at a time.
function probes() {
  const answers: { resolve(): void; reject(): void }[] = [];
  const probe = vi.fn(
    () =>
      new Promise<unknown>((resolve, reject) => {
        answers.push({ resolve: () => resolve({}), reject: () => reject(new Error('down')) });
      }),
  );
  return { probe, answers };
}

describe('the API health watch', () => {
  it('asks when watched, asks again when a request gets no answer, and tells its listeners', async () => {
    const { probe, answers } = probes();
    const watch = new ApiHealthWatch(probe);
    const states: string[] = [];
    watch.subscribe(() => states.push(watch.getState()));

    watch.reportNoAnswer();
    expect(probe).not.toHaveBeenCalled();
    const stop = watch.watch();
    expect(watch.getState()).toBe('checking');
    answers[0]!.resolve();
    await vi.runAllTimersAsync();
    expect(watch.getState()).toBe('online');

    // Two failed requests during one probe cost one probe.
    watch.reportNoAnswer();
    watch.reportNoAnswer();
    expect(probe).toHaveBeenCalledTimes(2);
    answers[1]!.reject();
    await Promise.resolve();
    await Promise.resolve();
    expect(watch.getState()).toBe('unavailable');
    expect(states).toEqual(['online', 'checking', 'unavailable']);
    stop();
  });

  it('asks again while the server is away, and an answer brings it back at once', async () => {
    const { probe, answers } = probes();
    const watch = new ApiHealthWatch(probe);
    const stop = watch.watch();
    answers[0]!.reject();
    await vi.advanceTimersByTimeAsync(0);
    expect(watch.getState()).toBe('unavailable');
    await vi.advanceTimersByTimeAsync(unavailableRecheckMs);
    expect(probe).toHaveBeenCalledTimes(2);
    answers[1]!.reject();
    await vi.advanceTimersByTimeAsync(0);

    watch.reportAnswered();
    expect(watch.getState()).toBe('online');
    await vi.advanceTimersByTimeAsync(unavailableRecheckMs * 2);
    expect(probe).toHaveBeenCalledTimes(2);
    stop();
  });

  it('stops asking when nobody watches', async () => {
    const { probe, answers } = probes();
    const watch = new ApiHealthWatch(probe);
    const stop = watch.watch();
    answers[0]!.reject();
    await vi.advanceTimersByTimeAsync(0);
    stop();
    stop();
    await vi.advanceTimersByTimeAsync(unavailableRecheckMs * 3);
    watch.reportNoAnswer();
    expect(probe).toHaveBeenCalledTimes(1);
  });
});
