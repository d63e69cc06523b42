import { availableParallelism } from 'node:os';

// The browser suite runs side by side on as many workers as the cores allow:
// one for each two cores and one more, at most six (each worker drives a browser,
// and some a desktop bridge, beside the servers). A worker spends much of its
// time waiting on pages, so even two cores run two.
const cores = availableParallelism();
export const suiteWorkers = Math.min(6, Math.ceil(cores / 2) + 1);

// Each worker serves the app from a preview server of its own, the first on
// 4173 and the next ones above it; the stand-in tells the workers apart by the
// origin of their calls and answers each from data of its own.
const firstPreviewPort = 4173;
export const appOriginOf = (worker: number) => `http://127.0.0.1:${firstPreviewPort + worker}`;
export const previewPortOf = (worker: number) => firstPreviewPort + worker;

// Playwright loads the configuration, and so this file, again in each worker,
// where TEST_PARALLEL_INDEX numbers it from 0; the runner itself has none.
export const appOrigin = appOriginOf(Number(process.env.TEST_PARALLEL_INDEX ?? 0));
