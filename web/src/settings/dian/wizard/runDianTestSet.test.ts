// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { DianTestSetAnswer } from './dianActivationRecords';
import { runDianTestSet } from './runDianTestSet';

const answer = (accepted: number, status = 'running'): DianTestSetAnswer => ({
  run: { status, acceptedDocuments: accepted, totalDocuments: 50, rejectedDocuments: 0 },
  notice: `${accepted} aceptados`,
});

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

function loop(advance: () => Promise<DianTestSetAnswer>, isCurrent = () => true) {
  const start = vi.fn(async () => answer(0));
  const onRun = vi.fn();
  const result = runDianTestSet({ start, advance, isCurrent, onRun });
  return { start, onRun, result };
}

describe('the automatic test set loop', () => {
  it('waits a second before each advance and stops after 120 of them', async () => {
    const advance = vi.fn(async () => answer(1));
    const { onRun, result } = loop(advance);
    await vi.advanceTimersByTimeAsync(999);
    expect(advance).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(advance).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(200_000);
    expect(advance).toHaveBeenCalledTimes(120);
    expect(onRun).toHaveBeenCalledTimes(121);
    await expect(result).resolves.toBe('1 aceptados');
  });

  it('stops when the run is accepted and answers its notice', async () => {
    let accepted = 0;
    const advance = vi.fn(async () => {
      accepted += 10;
      return answer(accepted, accepted === 50 ? 'accepted' : 'running');
    });
    const { onRun, result } = loop(advance);
    await vi.advanceTimersByTimeAsync(60_000);
    expect(advance).toHaveBeenCalledTimes(5);
    expect(onRun).toHaveBeenLastCalledWith(expect.objectContaining({ status: 'accepted', acceptedDocuments: 50 }));
    await expect(result).resolves.toBe('50 aceptados');
  });

  it('stops silently when the generation changes during a wait', async () => {
    let current = true;
    const advance = vi.fn(async () => answer(1));
    const { onRun, result } = loop(advance, () => current);
    await vi.advanceTimersByTimeAsync(500);
    current = false;
    await vi.advanceTimersByTimeAsync(10_000);
    await expect(result).resolves.toBeNull();
    expect(advance).not.toHaveBeenCalled();
    expect(onRun).toHaveBeenCalledTimes(1);
  });

  it('drops the answer of an advance sent before the generation changed', async () => {
    let current = true;
    const advance = vi.fn(async () => {
      if (advance.mock.calls.length === 3) current = false;
      return answer(advance.mock.calls.length);
    });
    const { onRun, result } = loop(advance, () => current);
    await vi.advanceTimersByTimeAsync(10_000);
    await expect(result).resolves.toBeNull();
    expect(advance).toHaveBeenCalledTimes(3);
    expect(onRun).toHaveBeenLastCalledWith(expect.objectContaining({ acceptedDocuments: 2 }));
  });
});
