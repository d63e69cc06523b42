import { Worker } from 'node:worker_threads';

// Long answers are compressed beside the event loop, as a server in front of
// the real API would: compressing a year's sales report (40 MB of JSON) on the
// event loop, in turn with writing it, took as long again as writing it.

let worker;
const answers = new Map();
let lastId = 0;

function compressionWorker() {
  if (worker) return worker;
  const started = new Worker(new URL('./compressionWorker.mjs', import.meta.url));
  // It only ever works for an answer in flight, which holds the process open itself.
  started.unref();
  started.on('message', ({ id, bytes, ended }) => {
    const res = answers.get(id);
    if (!res) return;
    if (bytes) res.write(bytes);
    if (ended) {
      answers.delete(id);
      res.end();
    }
  });
  // Its answers in flight are lost with it; the next long answer starts another.
  const stopped = (error) => {
    if (worker !== started) return;
    worker = undefined;
    for (const res of answers.values()) res.destroy(error);
    answers.clear();
  };
  started.on('error', stopped);
  started.on('exit', () => stopped(new Error('the compression worker stopped')));
  worker = started;
  return started;
}

/** Writes the texts into `res` compressed in `encoding`; answers what takes them. */
export function compressedAnswer(res, encoding) {
  const id = (lastId += 1);
  const target = compressionWorker();
  answers.set(id, res);
  target.postMessage({ id, encoding });
  // A caller that hangs up mid-answer: nobody is left to write for.
  res.on('close', () => {
    if (answers.delete(id)) target.postMessage({ id, drop: true });
  });
  return {
    write: (text) => target.postMessage({ id, text }),
    end: () => target.postMessage({ id, end: true }),
    get dropped() {
      return !answers.has(id);
    },
  };
}
