import {
  conversationErrorText,
  formatAnswerText,
  guardAnswerIdentity,
  type AssistantAnswer,
  type AssistantQuestionContext,
} from '../client';
import { answersDirectly, keepsAnswerInReserve, preferVerifiedAnswer } from './answerRouting';
import type { ConversationKeeper } from './ConversationKeeper';
import { failureText } from './failureText';
import type { FlowSession } from './FlowSession';
import type { ReportReply } from './flowServices';
import { flowTexts } from './flowTexts';
import { QuestionHistory } from './QuestionHistory';
import { questionKey } from './questionKey';
import type { VoiceChannel } from './VoiceChannel';

// Which way a question goes (local report, verified answer, agent), the verified answer kept in
// reserve and cached while the agent phrases it, and the timers of an answer under way.

const slowNoticeMs = 10_000;
const agentAnswerMs = 30_000;

interface ShownAnswer {
  text: string;
  aiStatus?: string;
  preview?: boolean;
}

export class AnswerRouter {
  private readonly history = new QuestionHistory();
  private reserve: AssistantAnswer | null = null;
  private cache: { generation: number; key: string; answer: AssistantAnswer } | null = null;
  private waitingForAgent = false;
  private slowTimer: ReturnType<typeof setTimeout> | null = null;
  private agentTimer: ReturnType<typeof setTimeout> | null = null;

  constructor(
    private readonly session: FlowSession,
    private readonly conversations: Pick<ConversationKeeper, 'open'>,
    private readonly voice: Pick<VoiceChannel, 'replyBySpeech' | 'spokenReply'>,
  ) {}

  /** A typed or suggested question: shown, then answered in text. */
  ask(text: string): void {
    const question = text.trim();
    if (!question || this.session.busy() || this.session.getState().recording) return;
    this.session.appendMessage({ role: 'user', content: question });
    this.history.note(question);
    this.session.update({ question: '' });
    void this.answer(question, false);
  }

  /** A question transcribed from a voice note, already shown: answered in text and speech. */
  answerSpoken(question: string): Promise<void> {
    this.history.note(question);
    return this.answer(question, true);
  }

  /** The verified answer to a question: the one kept for it, or the service's. */
  lookUp = async (question: string): Promise<AssistantAnswer> => {
    const cached = this.cache;
    if (cached && this.session.isCurrent(cached.generation) && cached.key === questionKey(question)) return cached.answer;
    const { tenantId, module } = this.session.surroundings();
    return this.session.environment.services.askAssistant({ tenantId, question, module, context: this.questionContext() });
  };

  async agentAnswered(text: string, generation: number): Promise<void> {
    if (!this.waitingForAgent) return;
    const reserve = this.takeReserve();
    if (reserve && preferVerifiedAnswer(reserve, text)) {
      await this.showAnswer(this.verifiedAnswer(reserve), generation);
    } else {
      await this.showAnswer({ text }, generation);
    }
    this.focusQuestionIn(generation);
  }

  async agentFailed(text: string, generation: number): Promise<void> {
    if (!this.waitingForAgent) return;
    await this.failAnswer(text, generation);
    this.focusQuestionIn(generation);
  }

  /** A new generation: no answer under way, nothing kept, no question heard before. */
  drop(): void {
    this.clearAnswerTimers();
    this.reserve = null;
    this.cache = null;
    this.waitingForAgent = false;
    this.history.forget();
  }

  private async answer(question: string, voiceReply: boolean): Promise<void> {
    const { session } = this;
    const generation = session.currentGeneration();
    this.reserve = null;
    this.cache = null;
    this.voice.replyBySpeech(voiceReply);
    session.update({ answering: true, slowNotice: false });
    this.slowTimer = session.environment.timers.setTimeout(() => session.update({ slowNotice: true }), slowNoticeMs);
    try {
      const report = await session.environment.services.buildReport(question, session.surroundings().tenantId);
      if (!session.isCurrent(generation)) return;
      if (report.kind !== 'not_report') {
        await this.showReport(report, generation);
        return;
      }
      const answer = await this.lookUp(question);
      if (!session.isCurrent(generation)) return;
      if (answersDirectly(answer)) {
        await this.showAnswer(this.verifiedAnswer(answer), generation);
        return;
      }
      if (keepsAnswerInReserve(answer)) {
        this.reserve = answer;
        this.cache = { generation, key: questionKey(question), answer };
      }
      const conversation = await this.conversations.open(generation);
      this.waitingForAgent = true;
      this.agentTimer = session.environment.timers.setTimeout(() => void this.agentTimedOut(generation), agentAnswerMs);
      conversation.send(question);
    } catch (error) {
      if (!session.isCurrent(generation)) return;
      await this.failAnswer(conversationErrorText(error) ?? failureText(error, flowTexts.answerFailed), generation);
    } finally {
      this.focusQuestionIn(generation);
    }
  }

  private questionContext(): AssistantQuestionContext | null {
    const page = this.session.surroundings().pageContext;
    const previousQuestion = this.history.previousQuestion();
    if (!page?.page_id && !page?.cash_draft && !previousQuestion) return null;
    return previousQuestion ? { ...page, previous_user_question: previousQuestion } : { ...page };
  }

  private async agentTimedOut(generation: number): Promise<void> {
    if (!this.waitingForAgent || !this.session.isCurrent(generation)) return;
    this.waitingForAgent = false;
    const reserve = this.takeReserve();
    if (reserve) {
      await this.showAnswer(this.verifiedAnswer(reserve), generation);
    } else {
      this.stopAnswering();
      this.session.addAssistantMessage({ content: flowTexts.agentInterrupted });
    }
    this.focusQuestionIn(generation);
  }

  /** However the agent's turn ends, the operator can type the next question at once. */
  private focusQuestionIn(generation: number): void {
    if (this.session.isCurrent(generation)) this.session.environment.focusQuestion();
  }

  /** The error path: the reserve (when there is one) first, then the error as its own message. */
  private async failAnswer(text: string, generation: number): Promise<void> {
    this.waitingForAgent = false;
    this.clearAnswerTimers();
    const reserve = this.takeReserve();
    if (reserve) await this.showAnswer(this.verifiedAnswer(reserve), generation);
    if (!this.session.isCurrent(generation)) return;
    this.stopAnswering();
    this.session.addAssistantMessage({ content: text });
  }

  /** The reserve is shown at most once, by whichever of the agent, its error, the timer or a failure comes first. */
  private takeReserve(): AssistantAnswer | null {
    const reserve = this.reserve;
    this.reserve = null;
    return reserve;
  }

  private verifiedAnswer(answer: AssistantAnswer): ShownAnswer {
    return { text: answer.answer, aiStatus: answer.ai?.status, preview: answer.preview };
  }

  private async showAnswer(answer: ShownAnswer, generation: number): Promise<void> {
    this.waitingForAgent = false;
    this.clearAnswerTimers();
    const content = formatAnswerText(guardAnswerIdentity(answer.text));
    const audio = await this.voice.spokenReply(content, flowTexts.speechFailed, generation);
    if (!this.session.isCurrent(generation)) return;
    this.stopAnswering();
    this.session.addAssistantMessage({ content, ...audio, aiStatus: answer.aiStatus, preview: answer.preview, provider: 'elevenlabs' });
  }

  private async showReport(report: Exclude<ReportReply, { kind: 'not_report' }>, generation: number): Promise<void> {
    this.clearAnswerTimers();
    const audio = await this.voice.spokenReply(report.message, flowTexts.reportSpeechFailed, generation);
    if (!this.session.isCurrent(generation)) return;
    const workbook =
      report.kind === 'generated'
        ? { report: { downloadUrl: this.session.makeAddress(report.blob), fileName: report.fileName } }
        : {};
    this.stopAnswering();
    this.session.addAssistantMessage({ content: report.message, ...audio, ...workbook, provider: 'elevenlabs' });
  }

  private stopAnswering(): void {
    this.clearAnswerTimers();
    this.session.update({ answering: false, slowNotice: false });
  }

  private clearAnswerTimers(): void {
    const { timers } = this.session.environment;
    if (this.slowTimer !== null) timers.clearTimeout(this.slowTimer);
    if (this.agentTimer !== null) timers.clearTimeout(this.agentTimer);
    this.slowTimer = null;
    this.agentTimer = null;
  }
}
