import { spawn, type ChildProcessWithoutNullStreams } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import type { Page } from '@playwright/test';

// The real desktop bridge, driven through the `tendral-ipc` program: one JSON
// line {"cmd","args"} in, one line {"ok"} or {"err"} out, with its own data folder.
export const desktopDriverPath = process.env.TENDRAL_IPC_BIN ?? '';

type Reply = { ok: unknown } | { err: string };

export class DesktopDriver {
  private readonly child: ChildProcessWithoutNullStreams;
  private readonly waiting: ((reply: Reply) => void)[] = [];
  private queue: Promise<unknown> = Promise.resolve();
  readonly dataHome: string;

  constructor() {
    if (!existsSync(desktopDriverPath)) throw new Error(`tendral-ipc not found at ${desktopDriverPath}; build the desktop side first`);
    this.dataHome = mkdtempSync(join(tmpdir(), 'tendral-ipc-'));
    this.child = spawn(desktopDriverPath, [], { env: { ...process.env, XDG_DATA_HOME: this.dataHome } });
    createInterface({ input: this.child.stdout }).on('line', (line) => {
      this.waiting.shift()?.(JSON.parse(line) as Reply);
    });
    this.child.stderr.on('data', (chunk: Buffer) => process.stderr.write(chunk));
  }

  // Commands go one at a time, as the shell's single store lock would take them.
  call(command: string, args: Record<string, unknown>): Promise<Reply> {
    const next = this.queue.then(
      () =>
        new Promise<Reply>((resolve) => {
          this.waiting.push(resolve);
          this.child.stdin.write(`${JSON.stringify({ cmd: command, args })}\n`);
        }),
    );
    this.queue = next.catch(() => undefined);
    return next;
  }

  async close(): Promise<void> {
    const exited = new Promise((resolve) => this.child.once('exit', resolve));
    this.child.stdin.end();
    await exited;
    rmSync(this.dataHome, { recursive: true, force: true });
  }
}

// Gives the page the shell's invoke entry, relayed to the driver.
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
