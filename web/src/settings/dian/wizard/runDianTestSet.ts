// The automatic test set: one start, then an advance every second while the run is still
// running, for at most 120 advances per press. A changed generation (tab left, tenant or
// permission changed) ends it silently: its answers belong to a visit that is gone.
import type { DianTestSetAnswer, DianTestSetRun } from './dianActivationRecords';

const testSetAdvanceLimit = 120;
const testSetAdvanceDelayMs = 1000;

export interface TestSetLoopInputs {
  start(): Promise<DianTestSetAnswer>;
  advance(): Promise<DianTestSetAnswer>;
  isCurrent(): boolean;
  onRun(run: DianTestSetRun): void;
  wait?: (ms: number) => Promise<void>;
}

const sleep = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

/** The last answer's notice, or null when the visit ended meanwhile. */
export async function runDianTestSet({ start, advance, isCurrent, onRun, wait = sleep }: TestSetLoopInputs): Promise<string | null> {
  let answer = await start();
  if (!isCurrent()) return null;
  onRun(answer.run);
  for (let advances = 0; advances < testSetAdvanceLimit && answer.run.status === 'running'; advances += 1) {
    await wait(testSetAdvanceDelayMs);
    if (!isCurrent()) return null;
    answer = await advance();
    if (!isCurrent()) return null;
    onRun(answer.run);
  }
  return answer.notice;
}
