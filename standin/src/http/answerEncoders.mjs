import { constants, createBrotliCompress, createGzip } from 'node:zlib';

// The encodings the stand-in answers in, brotli first, each at its quickest
// level: every answer is made afresh.
export const answerEncoders = {
  br: () => createBrotliCompress({ params: { [constants.BROTLI_PARAM_QUALITY]: 1 } }),
  gzip: () => createGzip({ level: 1 }),
};
