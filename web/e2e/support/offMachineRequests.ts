// Proves that a reading needs nothing from outside this machine: every other host is refused, and
// what was asked for stays listed for the test to check.
import type { BrowserContext, Page } from '@playwright/test';

export interface RequestLog {
  /** Every address the context asked for, in order. */
  requested: string[];
  /** The addresses refused because they were off this machine. */
  blocked: string[];
}

export async function blockOffMachineRequests(context: BrowserContext): Promise<RequestLog> {
  const log: RequestLog = { requested: [], blocked: [] };
  context.on('request', (request) => log.requested.push(request.url()));
  await context.route('**/*', (route) => {
    const { hostname } = new URL(route.request().url());
    if (hostname === '127.0.0.1' || hostname === 'localhost') return route.continue();
    log.blocked.push(route.request().url());
    return route.abort('blockedbyclient');
  });
  return log;
}

/** A PNG of dark text lines on white, drawn in the page's own canvas, for the recogniser to read. */
export async function drawnTextImage(page: Page, lines: string[], { width, lineHeight }: { width: number; lineHeight: number }): Promise<Buffer> {
  const base64 = await page.evaluate(
    async ({ text, canvasWidth, step }) => {
      const canvas = document.createElement('canvas');
      canvas.width = canvasWidth;
      canvas.height = 2 * step + text.length * step;
      const context = canvas.getContext('2d')!;
      context.fillStyle = '#ffffff';
      context.fillRect(0, 0, canvas.width, canvas.height);
      context.fillStyle = '#000000';
      context.font = '44px sans-serif';
      text.forEach((line, index) => context.fillText(line, 60, step + 20 + index * step));
      const blob = await new Promise<Blob>((done) => canvas.toBlob((made) => done(made!), 'image/png'));
      const bytes = new Uint8Array(await blob.arrayBuffer());
      let binary = '';
      for (const byte of bytes) binary += String.fromCharCode(byte);
      return btoa(binary);
    },
    { text: lines, canvasWidth: width, step: lineHeight },
  );
  return Buffer.from(base64, 'base64');
}
