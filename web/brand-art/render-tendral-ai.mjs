// Renders the assistant's four pictures (public/brands/tendral-ai-<pose>.jpg, 640 x 640) from
// tendral-ai-owl.svg with the headless Chromium of the system. Run it after editing the
// picture (`node brand-art/render-tendral-ai.mjs`); the build only serves the results.
import { readFile } from 'node:fs/promises';
import { chromium } from 'playwright-core';

const poses = ['consulting', 'idle', 'thinking', 'working'];
const svg = await readFile(new URL('./tendral-ai-owl.svg', import.meta.url), 'utf8');
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium' });
try {
  const page = await browser.newPage({ viewport: { width: 640, height: 640 }, deviceScaleFactor: 1 });
  await page.setContent(`<!doctype html><style>html,body{margin:0}svg{display:block}</style>${svg}`);
  for (const pose of poses) {
    await page.locator('svg').evaluate((root, value) => root.setAttribute('data-pose', value), pose);
    const path = new URL(`../public/brands/tendral-ai-${pose}.jpg`, import.meta.url);
    await page.screenshot({ path: path.pathname, type: 'jpeg', quality: 88, clip: { x: 0, y: 0, width: 640, height: 640 } });
    console.log(`wrote ${path.pathname}`);
  }
} finally {
  await browser.close();
}
