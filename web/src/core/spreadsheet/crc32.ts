// CRC-32 of ZIP: reflected polynomial 0xEDB88320, start value and final exclusive-or 0xFFFFFFFF.
const table = (() => {
  const entries = new Int32Array(256);
  for (let n = 0; n < 256; n += 1) {
    let c = n;
    for (let bit = 0; bit < 8; bit += 1) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    entries[n] = c;
  }
  return entries;
})();

/** The checksum of the bytes of `chunks` taken in order. */
export function crc32(chunks: readonly Uint8Array[]): number {
  let crc = -1;
  for (const data of chunks) {
    for (let i = 0; i < data.length; i += 1) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >>> 8);
  }
  return (crc ^ -1) >>> 0;
}
