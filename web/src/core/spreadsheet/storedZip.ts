import { crc32 } from './crc32';

export interface ZipEntry {
  path: string;
  /** The entry's bytes, in pieces taken in order. */
  chunks: readonly Uint8Array[];
}

function byteLength(chunks: readonly Uint8Array[]): number {
  let length = 0;
  for (const chunk of chunks) length += chunk.length;
  return length;
}

export interface DosDateTime {
  date: number;
  time: number;
}

/** The MS-DOS date and time of a ZIP entry, from the local clock's reading of `moment`. */
export function dosDateTime(moment: Date): DosDateTime {
  return {
    date: (Math.max(moment.getFullYear() - 1980, 0) << 9) | ((moment.getMonth() + 1) << 5) | moment.getDate(),
    time: (moment.getHours() << 11) | (moment.getMinutes() << 5) | Math.floor(moment.getSeconds() / 2),
  };
}

const localHeaderSize = 30;
const centralEntrySize = 46;
const endRecordSize = 22;
const versionNeeded = 20;
const utf8NamesFlag = 0x0800;

/** A ZIP archive of `entries` in their order, stored without compression, all stamped with `stamp`. */
export function writeStoredZip(entries: readonly ZipEntry[], stamp: DosDateTime): Uint8Array {
  const encoder = new TextEncoder();
  const names = entries.map((entry) => encoder.encode(entry.path));
  const checksums = entries.map((entry) => crc32(entry.chunks));
  const sizes = entries.map((entry) => byteLength(entry.chunks));

  let localSize = 0;
  let centralSize = 0;
  entries.forEach((_, i) => {
    localSize += localHeaderSize + names[i].length + sizes[i];
    centralSize += centralEntrySize + names[i].length;
  });

  const archive = new Uint8Array(localSize + centralSize + endRecordSize);
  const view = new DataView(archive.buffer);
  const offsets: number[] = [];
  let at = 0;

  entries.forEach((entry, i) => {
    offsets.push(at);
    view.setUint32(at, 0x04034b50, true);
    view.setUint16(at + 4, versionNeeded, true);
    view.setUint16(at + 6, utf8NamesFlag, true);
    view.setUint16(at + 8, 0, true);
    view.setUint16(at + 10, stamp.time, true);
    view.setUint16(at + 12, stamp.date, true);
    view.setUint32(at + 14, checksums[i], true);
    view.setUint32(at + 18, sizes[i], true);
    view.setUint32(at + 22, sizes[i], true);
    view.setUint16(at + 26, names[i].length, true);
    view.setUint16(at + 28, 0, true);
    archive.set(names[i], at + localHeaderSize);
    at += localHeaderSize + names[i].length;
    for (const chunk of entry.chunks) {
      archive.set(chunk, at);
      at += chunk.length;
    }
  });

  entries.forEach((_, i) => {
    view.setUint32(at, 0x02014b50, true);
    view.setUint16(at + 4, versionNeeded, true);
    view.setUint16(at + 6, versionNeeded, true);
    view.setUint16(at + 8, utf8NamesFlag, true);
    view.setUint16(at + 10, 0, true);
    view.setUint16(at + 12, stamp.time, true);
    view.setUint16(at + 14, stamp.date, true);
    view.setUint32(at + 16, checksums[i], true);
    view.setUint32(at + 20, sizes[i], true);
    view.setUint32(at + 24, sizes[i], true);
    view.setUint16(at + 28, names[i].length, true);
    // Extra length, comment length, disk number, internal and external attributes stay 0.
    view.setUint32(at + 42, offsets[i], true);
    archive.set(names[i], at + centralEntrySize);
    at += centralEntrySize + names[i].length;
  });

  view.setUint32(at, 0x06054b50, true);
  view.setUint16(at + 8, entries.length, true);
  view.setUint16(at + 10, entries.length, true);
  view.setUint32(at + 12, centralSize, true);
  view.setUint32(at + 16, localSize, true);
  return archive;
}
