import { flowTexts } from './flowTexts';
import type { FlowTimers, VoiceMedia } from './flowServices';
import { pickRecorderType } from './pickRecorderType';

// One voice note at a time: the microphone is held only while recording, chunks come every
// 250 ms, the note stops by itself after 60 s, and a cancelled note never leaves this file.

const chunkMs = 250;
const recordingLimitMs = 60_000;
/** Refused before any request: the service takes at most 10 MiB of Base64-decoded audio. */
const voiceNoteMaxBytes = 8 * 1024 * 1024;
const fallbackType = 'audio/webm';

export interface VoiceNoteEvents {
  onRecordingChange(recording: boolean): void;
  onFailure(text: string): void;
  onFinished(recording: Blob): void;
}

interface Take {
  stream: MediaStream | null;
  recorder: MediaRecorder | null;
  chunks: Blob[];
  discard: boolean;
  limit: ReturnType<typeof setTimeout> | null;
}

export class VoiceNoteRecorder {
  private take: Take | null = null;

  constructor(
    private readonly media: VoiceMedia,
    private readonly timers: FlowTimers,
    private readonly events: VoiceNoteEvents,
  ) {}

  async start(): Promise<void> {
    if (this.take) return;
    const { getUserMedia, Recorder } = this.media;
    if (!getUserMedia || !Recorder) {
      this.events.onFailure(flowTexts.recordingUnsupported);
      return;
    }
    const take: Take = { stream: null, recorder: null, chunks: [], discard: false, limit: null };
    this.take = take;
    try {
      take.stream = await getUserMedia({ audio: true });
      if (take.discard) {
        this.release(take);
        return;
      }
      const mimeType = pickRecorderType(Recorder);
      const recorder = new Recorder(take.stream, mimeType ? { mimeType } : undefined);
      take.recorder = recorder;
      recorder.ondataavailable = (event) => {
        if (event.data.size > 0) take.chunks.push(event.data);
      };
      recorder.onstop = () => this.finish(take, recorder.mimeType || mimeType || fallbackType);
      recorder.start(chunkMs);
      take.limit = this.timers.setTimeout(() => this.stop(), recordingLimitMs);
      this.events.onRecordingChange(true);
    } catch {
      this.release(take);
      // A note cancelled while the microphone was asked for (minimised, hidden, another tenant) says nothing.
      if (!take.discard) this.events.onFailure(flowTexts.microphoneFailed);
    }
  }

  /** Stops and sends what was recorded. */
  stop(): void {
    this.take?.recorder?.stop();
  }

  /** Stops and drops what was recorded. */
  cancel(): void {
    const take = this.take;
    if (!take) return;
    take.discard = true;
    if (take.recorder && take.recorder.state !== 'inactive') take.recorder.stop();
    else if (take.recorder) this.release(take);
  }

  private finish(take: Take, type: string): void {
    this.release(take);
    if (take.discard) return;
    const blob = new Blob(take.chunks, { type });
    if (blob.size === 0) this.events.onFailure(flowTexts.voiceNoteEmpty);
    else if (blob.size > voiceNoteMaxBytes) this.events.onFailure(flowTexts.voiceNoteTooLarge);
    else this.events.onFinished(blob);
  }

  private release(take: Take): void {
    if (take.limit !== null) this.timers.clearTimeout(take.limit);
    take.limit = null;
    for (const track of take.stream?.getTracks() ?? []) track.stop();
    if (this.take === take) {
      this.take = null;
      if (take.recorder) this.events.onRecordingChange(false);
    }
  }
}
