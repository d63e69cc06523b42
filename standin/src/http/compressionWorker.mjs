import { parentPort } from 'node:worker_threads';
import { answerEncoders } from './answerEncoders.mjs';

// The stand-in's front server: compresses the long answers handed to it, one
// encoder per answer, and hands each compressed chunk back as it comes.

const encoders = new Map();

function opened(id, encoding) {
  const encoder = answerEncoders[encoding]();
  encoder.on('data', (chunk) => {
    const bytes = new Uint8Array(chunk);
    parentPort.postMessage({ id, bytes }, [bytes.buffer]);
  });
  encoder.on('end', () => {
    encoders.delete(id);
    parentPort.postMessage({ id, ended: true });
  });
  encoders.set(id, encoder);
}

parentPort.on('message', ({ id, encoding, text, end, drop }) => {
  if (encoding) opened(id, encoding);
  const encoder = encoders.get(id);
  if (drop) {
    encoder?.destroy();
    encoders.delete(id);
  } else if (text !== undefined) encoder.write(text);
  else if (end) encoder.end();
});
