// Reads one JSON text per line from the file named by the first argument and
// writes, per line, what JSON.stringify gives for that value with object keys
// sorted by their UTF-8 bytes. Members are joined here rather than by
// JSON.stringify of a rebuilt object, because JavaScript always enumerates
// integer-like keys ("9", "10") first in numeric order.
import { readFileSync } from 'node:fs';

const byUtf8Bytes = (a, b) => Buffer.compare(Buffer.from(a, 'utf8'), Buffer.from(b, 'utf8'));

function sortedStringify(value) {
  if (Array.isArray(value)) return `[${value.map(sortedStringify).join(',')}]`;
  if (value !== null && typeof value === 'object') {
    const members = Object.keys(value)
      .sort(byUtf8Bytes)
      .map((key) => `${JSON.stringify(key)}:${sortedStringify(value[key])}`);
    return `{${members.join(',')}}`;
  }
  return JSON.stringify(value);
}

const lines = readFileSync(process.argv[2], 'utf8').split('\n').filter((line) => line.length > 0);
process.stdout.write(lines.map((line) => sortedStringify(JSON.parse(line))).join('\n') + '\n');
