import { readingFileUrl, recogniserCoreFile, recogniserFolder, recogniserWorkerFile } from './readingFilePaths';

/**
 * The Spanish text recognised in an image. tesseract.js is loaded on first use; each reading has
 * a worker of its own, ended afterwards whatever the outcome. The worker, engine and language data
 * are this build's own files, and the data is neither cached nor looked up anywhere else.
 */
export async function imageDocumentText(file: Blob, onProgress?: (status: string, progress: number) => void): Promise<string> {
  const { createWorker } = await import('tesseract.js');
  const worker = await createWorker('spa', undefined, {
    workerPath: readingFileUrl(`${recogniserFolder}/${recogniserWorkerFile}`),
    corePath: readingFileUrl(`${recogniserFolder}/${recogniserCoreFile}`),
    langPath: readingFileUrl(recogniserFolder),
    // A blob: worker would need blob: in the desktop window's policy; the file itself is served.
    workerBlobURL: false,
    cacheMethod: 'none',
    ...(onProgress ? { logger: (message: { status: string; progress: number }) => onProgress(message.status, message.progress) } : {}),
  });
  try {
    return (await worker.recognize(file)).data.text;
  } finally {
    await worker.terminate();
  }
}
