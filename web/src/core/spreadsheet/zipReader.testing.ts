import { crc32 } from './crc32';

interface ReadZipEntry {
  path: string;
  data: Uint8Array;
  flags: number;
  method: number;
  time: number;
  date: number;
  crcMatches: boolean;
  /** The central directory holds a matching entry for this local header. */
  central: boolean;
}

/** Reads back a stored ZIP archive by its headers, checking what a reader checks. */
export function readStoredZip(archive: Uint8Array) {
  const view = new DataView(archive.buffer, archive.byteOffset, archive.byteLength);
  const endAt = archive.length - 22;
  if (view.getUint32(endAt, true) !== 0x06054b50) throw new Error('no end record');
  const endRecord = {
    entriesOnDisk: view.getUint16(endAt + 8, true),
    entriesTotal: view.getUint16(endAt + 10, true),
    centralOffset: view.getUint32(endAt + 16, true),
  };
  const centralSize = view.getUint32(endAt + 12, true);
  if (endRecord.centralOffset + centralSize !== endAt) throw new Error('central directory size is off');

  const decoder = new TextDecoder();
  const entries: ReadZipEntry[] = [];
  let at = 0;
  while (view.getUint32(at, true) === 0x04034b50) {
    const size = view.getUint32(at + 18, true);
    const nameLength = view.getUint16(at + 26, true);
    const dataAt = at + 30 + nameLength + view.getUint16(at + 28, true);
    const data = archive.subarray(dataAt, dataAt + size);
    entries.push({
      path: decoder.decode(archive.subarray(at + 30, at + 30 + nameLength)),
      data,
      flags: view.getUint16(at + 6, true),
      method: view.getUint16(at + 8, true),
      time: view.getUint16(at + 10, true),
      date: view.getUint16(at + 12, true),
      crcMatches: crc32([data]) === view.getUint32(at + 14, true) && size === view.getUint32(at + 22, true),
      central: false,
    });
    at = dataAt + size;
  }
  const localSize = at;

  entries.forEach((entry, index) => {
    if (view.getUint32(at, true) !== 0x02014b50) return;
    const nameLength = view.getUint16(at + 28, true);
    const offset = view.getUint32(at + 42, true);
    const localOffset = entries.slice(0, index).reduce((sum, e) => sum + 30 + new TextEncoder().encode(e.path).length + e.data.length, 0);
    entry.central =
      offset === localOffset &&
      decoder.decode(archive.subarray(at + 46, at + 46 + nameLength)) === entry.path &&
      view.getUint32(at + 16, true) === crc32([entry.data]) &&
      view.getUint16(at + 12, true) === entry.time &&
      view.getUint16(at + 14, true) === entry.date;
    at += 46 + nameLength + view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
  });
  return { entries, endRecord, localSize };
}
