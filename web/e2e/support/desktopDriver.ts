import { execFileSync, spawn, type ChildProcessWithoutNullStreams } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import type { Page } from '@playwright/test';

// The real desktop bridge, driven through the `tendral-ipc` program: one JSON
// line {"cmd","args"} in, one line {"ok"} or {"err"} out, with its own data folder.
export const desktopDriverPath = process.env.TENDRAL_IPC_BIN ?? '';

export type Reply = { ok: unknown } | { err: string };

// What a call gets when the program is gone, as the page sees a shell that died.
export const exitedReply: Reply = { err: 'tendral-ipc exited' };

export interface OutboxRow {
  operation_id: string;
  kind: string;
  aggregate_key: string;
  state: string;
  attempts: number;
  payload_json: string;
}

// One run of the program; its replies answer its own calls only.
class DriverProcess {
  private readonly child: ChildProcessWithoutNullStreams;
  private readonly waiting: ((reply: Reply) => void)[] = [];
  private alive = true;
  readonly exited: Promise<void>;

  constructor(dataHome: string, onReport: (line: string) => void) {
    this.child = spawn(desktopDriverPath, [], { env: { ...process.env, XDG_DATA_HOME: dataHome } });
    createInterface({ input: this.child.stdout }).on('line', (line) => {
      this.waiting.shift()?.(JSON.parse(line) as Reply);
    });
    // The program reports on stderr what a desktop would show outside the page, such as an opened browser.
    createInterface({ input: this.child.stderr }).on('line', (line) => {
      process.stderr.write(`${line}\n`);
      onReport(line);
    });
    // A write racing the exit fails with EPIPE; the call is answered by the exit below.
    this.child.stdin.on('error', () => undefined);
    // 'close' comes after the last line of output was read, so lines the program
    // wrote before it died still answer their calls.
    this.exited = new Promise((resolve) =>
      this.child.once('close', () => {
        this.alive = false;
        for (const answer of this.waiting.splice(0)) answer(exitedReply);
        resolve();
      }),
    );
  }

  call(command: string, args: Record<string, unknown>, onWritten: () => void): Promise<Reply> {
    if (!this.alive) return Promise.resolve(exitedReply);
    return new Promise<Reply>((resolve) => {
      this.waiting.push(resolve);
      this.child.stdin.write(`${JSON.stringify({ cmd: command, args })}\n`, onWritten);
    });
  }

  get pid(): number | undefined {
    return this.alive ? this.child.pid : undefined;
  }

  async kill(): Promise<void> {
    if (this.alive && this.child.pid !== undefined) process.kill(this.child.pid, 'SIGKILL');
    await this.exited;
  }

  async end(): Promise<void> {
    this.child.stdin.end();
    await this.exited;
  }
}

export class DesktopDriver {
  private current: DriverProcess;
  private queue: Promise<unknown> = Promise.resolve();
  private readonly writeWatchers: { command: string; written: () => void }[] = [];
  private readonly reports: string[] = [];
  readonly dataHome: string;

  constructor() {
    if (!existsSync(desktopDriverPath)) throw new Error(`tendral-ipc not found at ${desktopDriverPath}; build the desktop side first`);
    this.dataHome = mkdtempSync(join(tmpdir(), 'tendral-ipc-'));
    this.current = this.startProgram();
  }

  /** The addresses the program opened in the default browser ("open: <address>" lines), oldest first. */
  openedAddresses(): string[] {
    return this.reports.filter((line) => line.startsWith('open: ')).map((line) => line.slice('open: '.length));
  }

  // Commands go one at a time, as the shell's single store lock would take them.
  call(command: string, args: Record<string, unknown>): Promise<Reply> {
    const next = this.queue.then(() => this.current.call(command, args, () => this.announceWritten(command)));
    this.queue = next;
    return next;
  }

  /** Resolves once the next line of this command has reached the program's input. */
  written(command: string): Promise<void> {
    return new Promise((written) => this.writeWatchers.push({ command, written }));
  }

  /** The process id of the program running now, while it runs. */
  get pid(): number | undefined {
    return this.current.pid;
  }

  /** kill -9 of the program: whatever it had not finished is lost, as in a crash. */
  kill(): Promise<void> {
    return this.current.kill();
  }

  /** A new start of the program on the same data folder; a running one is killed first. */
  async restart(): Promise<void> {
    await this.current.kill();
    this.current = this.startProgram();
  }

  /** The outbox as the program stored it, read straight from its database file (read-only). */
  outboxRows(): OutboxRow[] {
    const files = readdirSync(this.dataHome, { recursive: true, encoding: 'utf8' });
    const database = files.find((file) => /\.(db|sqlite3?)$/.test(file));
    if (!database) throw new Error(`no database under ${this.dataHome}: ${files.join(', ')}`);
    const query = 'SELECT operation_id, kind, aggregate_key, state, attempts, payload_json FROM outbox ORDER BY device_sequence';
    const json = execFileSync('sqlite3', ['-readonly', '-json', join(this.dataHome, database), query], { encoding: 'utf8' });
    return json.trim() ? (JSON.parse(json) as OutboxRow[]) : [];
  }

  async close(): Promise<void> {
    await this.current.end();
    rmSync(this.dataHome, { recursive: true, force: true });
  }

  private startProgram(): DriverProcess {
    return new DriverProcess(this.dataHome, (line) => this.reports.push(line));
  }

  private announceWritten(command: string): void {
    const index = this.writeWatchers.findIndex((watcher) => watcher.command === command);
    if (index >= 0) this.writeWatchers.splice(index, 1)[0]!.written();
  }
}

// Gives the page the shell's invoke entry, relayed to the driver. The exposed
// function and the script stay with the page across reloads, and the driver
// sends each call to the program it runs now, so the relay follows restarts.
export async function exposeDesktopBridge(page: Page, driver: DesktopDriver): Promise<void> {
  await page.exposeFunction('__tendralIpcRelay', (command: string, args: Record<string, unknown>) => driver.call(command, args));
  await page.addInitScript(() => {
    const relay = (window as unknown as { __tendralIpcRelay(c: string, a: unknown): Promise<{ ok?: unknown; err?: string }> }).__tendralIpcRelay;
    window.__TENDRAL_IPC__ = {
      invoke: async (command, args) => {
        const reply = await relay(command, args);
        if ('err' in reply) throw reply.err;
        return reply.ok;
      },
    };
  });
}
