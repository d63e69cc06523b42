import { test } from '@playwright/test';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

/**
 * A temporary folder for the files a test file downloads or prints, made before its first test and
 * removed after its last one. Call at the top of a test file; the answer gives the folder's path.
 */
export function scratchFolder(prefix: string): () => string {
  let folder = '';
  test.beforeAll(() => {
    folder = mkdtempSync(join(tmpdir(), prefix));
  });
  test.afterAll(() => {
    rmSync(folder, { recursive: true, force: true });
  });
  return () => folder;
}
