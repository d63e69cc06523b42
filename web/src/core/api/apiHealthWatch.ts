import { checkApiHealth } from './apiHealth';

export type ApiState = 'checking' | 'online' | 'unavailable';

// While the server is away it is asked again now and then, so that the
// indicator turns back without waiting for the operator's next request.
export const unavailableRecheckMs = 30_000;

/**
 * The window's one view of whether the remote API server answers. A request
 * that gets no answer makes it ask `/health/live` again; an answer shows the
 * server is there. It works only while someone watches (the workspace).
 */
export class ApiHealthWatch {
  private state: ApiState = 'checking';
  private watchers = 0;
  private probe: Promise<void> | null = null;
  private recheck: ReturnType<typeof setTimeout> | null = null;
  private readonly listeners = new Set<() => void>();

  constructor(private readonly probeHealth: () => Promise<unknown> = checkApiHealth) {}

  getState = (): ApiState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  /** Starts watching (the first watcher asks at once); the result stops this watcher. */
  watch(): () => void {
    this.watchers += 1;
    if (this.watchers === 1) void this.check();
    let stopped = false;
    return () => {
      if (stopped) return;
      stopped = true;
      this.watchers -= 1;
      if (this.watchers === 0) this.clearRecheck();
    };
  }

  /** A request was sent and no answer came: the server may be gone. */
  reportNoAnswer(): void {
    if (this.watchers === 0) return;
    if (this.state === 'online') this.publish('checking');
    void this.check();
  }

  /** The server answered a request. */
  reportAnswered(): void {
    if (this.watchers === 0 || this.probe || this.state === 'online') return;
    this.clearRecheck();
    this.publish('online');
  }

  // Calls made while a probe runs join it.
  private check(): Promise<void> {
    if (this.probe) return this.probe;
    this.clearRecheck();
    const probe = this.probeHealth().then(
      () => this.settle('online'),
      () => this.settle('unavailable'),
    );
    this.probe = probe;
    return probe;
  }

  private settle(state: ApiState): void {
    this.probe = null;
    if (this.watchers === 0) return;
    this.publish(state);
    if (state === 'unavailable') this.recheck = setTimeout(() => void this.check(), unavailableRecheckMs);
  }

  private clearRecheck(): void {
    if (this.recheck !== null) clearTimeout(this.recheck);
    this.recheck = null;
  }

  private publish(state: ApiState): void {
    if (this.state === state) return;
    this.state = state;
    for (const listener of [...this.listeners]) listener();
  }
}

export const apiHealthWatch = new ApiHealthWatch();
