import { failureText } from './failureText';
import type { FlowSession } from './FlowSession';
import { flowTexts } from './flowTexts';
import { VoiceNoteRecorder } from './VoiceNoteRecorder';

/** Where a transcribed voice note goes to be answered. */
export interface SpokenQuestions {
  answerSpoken(question: string): Promise<void>;
}

// Voice notes in and spoken replies out: the note recorded and transcribed into a question shown
// with its recording, and the spoken reply to a question that came by voice.
export class VoiceChannel {
  private readonly recorder: VoiceNoteRecorder;
  private replyWanted = false;

  constructor(
    private readonly session: FlowSession,
    private readonly questions: SpokenQuestions,
  ) {
    this.recorder = new VoiceNoteRecorder(session.environment.media, session.environment.timers, {
      onRecordingChange: (recording) => session.update({ recording }),
      onFailure: (text) => session.addAssistantMessage({ content: text }),
      onFinished: (recording) => void this.answerVoiceNote(recording),
    });
  }

  toggleRecording(): void {
    if (this.session.getState().recording) {
      this.recorder.stop();
      return;
    }
    if (this.session.busy()) return;
    void this.recorder.start();
  }

  /** Drops a recording in progress without sending it. */
  cancelRecording(): void {
    this.recorder.cancel();
  }

  /** Whether the answer under way is spoken too: only one to a question asked by voice is. */
  replyBySpeech(wanted: boolean): void {
    this.replyWanted = wanted;
  }

  /** The spoken form of a reply when one is wanted, or the reason it could not be made. */
  async spokenReply(text: string, fallback: string, generation: number): Promise<{ audioUrl?: string; audioError?: string }> {
    if (!this.replyWanted) return {};
    try {
      const audio = await this.session.environment.services.synthesizeSpeech(this.session.surroundings().tenantId, text);
      return this.session.isCurrent(generation) ? { audioUrl: this.session.makeAddress(audio) } : {};
    } catch (error) {
      return { audioError: failureText(error, fallback) };
    }
  }

  /** A new generation: no recording goes on and no reply is spoken. */
  drop(): void {
    this.recorder.cancel();
    this.replyWanted = false;
  }

  private async answerVoiceNote(recording: Blob): Promise<void> {
    const { session } = this;
    const generation = session.currentGeneration();
    session.update({ transcribing: true });
    try {
      const text = await session.environment.services.transcribeVoiceNote(session.surroundings().tenantId, recording);
      if (!session.isCurrent(generation)) return;
      const question = text.trim();
      if (!question) throw new Error(flowTexts.voiceNoteNotUnderstood);
      session.appendMessage({ role: 'user', content: question, audioUrl: session.makeAddress(recording), voiceNote: true });
      session.update({ transcribing: false });
      await this.questions.answerSpoken(question);
    } catch (error) {
      if (!session.isCurrent(generation)) return;
      session.update({ transcribing: false });
      session.addAssistantMessage({ content: failureText(error, flowTexts.voiceNoteFailed) });
    }
  }
}
