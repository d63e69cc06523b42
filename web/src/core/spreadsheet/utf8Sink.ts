const chunkSize = 1 << 20;
const flushThreshold = 1 << 16;

/**
 * Collects text and encodes it to UTF-8 in pieces of 1 MiB, so that a large part never exists
 * as one huge string or one buffer grown by copying.
 */
export class Utf8Sink {
  private readonly encoder = new TextEncoder();
  private readonly chunks: Uint8Array[] = [];
  private current = new Uint8Array(chunkSize);
  private used = 0;
  private pending = '';

  write(text: string): void {
    this.pending += text;
    if (this.pending.length >= flushThreshold) this.flush();
  }

  /** The encoded bytes, in order; the sink must not be written to afterwards. */
  finish(): Uint8Array[] {
    this.flush();
    if (this.used > 0) this.chunks.push(this.current.subarray(0, this.used));
    return this.chunks;
  }

  private flush(): void {
    let text = this.pending;
    this.pending = '';
    while (text.length > 0) {
      const { read, written } = this.encoder.encodeInto(text, this.current.subarray(this.used));
      this.used += written;
      text = text.slice(read);
      // The rest does not fit (a character never splits): start the next chunk.
      if (text.length > 0) {
        this.chunks.push(this.current.subarray(0, this.used));
        this.current = new Uint8Array(chunkSize);
        this.used = 0;
      }
    }
  }
}
