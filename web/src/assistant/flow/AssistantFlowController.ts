import type { AssistantPageContext } from '../assistantContext';
import {
  conversationErrorText,
  formatAnswerText,
  guardAnswerIdentity,
  isFollowUpQuestion,
  type AssistantAnswer,
  type AssistantConversation,
  type AssistantQuestionContext,
} from '../client';
import { answersDirectly, keepsAnswerInReserve, preferVerifiedAnswer } from './answerRouting';
import { welcomeMessageId, type AssistantMessage, type FeedbackTarget, type MessageRating } from './assistantMessage';
import { flowTexts } from './flowTexts';
import type { AssistantFlowServices, FlowTimers, ObjectAddresses, ReportReply, VoiceMedia } from './flowServices';
import { questionKey } from './questionKey';
import { VoiceNoteRecorder } from './VoiceNoteRecorder';

// The assistant's conversation flow apart from its view: which way a question goes (local report,
// verified answer, agent), the reserve and its timers, voice notes, ratings and problem reports.
// Every asynchronous step notes the generation first and drops its result once it changed
// (tenant change or the widget going away).

const slowNoticeMs = 10_000;
const agentAnswerMs = 30_000;

export type ReportScope = 'tenant_specific' | 'product_general';

export interface AssistantFlowState {
  messages: AssistantMessage[];
  question: string;
  answering: boolean;
  slowNotice: boolean;
  transcribing: boolean;
  recording: boolean;
  ratings: Readonly<Record<number, MessageRating>>;
  reportTarget: FeedbackTarget | null;
  reportText: string;
  reportScope: ReportScope;
  feedbackSending: boolean;
  feedbackStatus: string;
}

/** Where the widget stands: read at the moment each step needs it. */
export interface FlowSurroundings {
  tenantId: string;
  module: string | null;
  pageContext: AssistantPageContext | null;
}

export interface AssistantFlowEnvironment {
  services: AssistantFlowServices;
  media: VoiceMedia;
  addresses: ObjectAddresses;
  timers: FlowTimers;
  currentPath(): string;
  focusQuestion(): void;
}

interface ShownAnswer {
  text: string;
  aiStatus?: string;
  preview?: boolean;
}

/** The state of a transcript that holds only the welcome (none while the text is empty). */
export function initialFlowState(welcomeText: string): AssistantFlowState {
  return {
    messages: welcomeText ? [{ id: welcomeMessageId, role: 'assistant', content: welcomeText }] : [],
    question: '',
    answering: false,
    slowNotice: false,
    transcribing: false,
    recording: false,
    ratings: {},
    reportTarget: null,
    reportText: '',
    reportScope: 'tenant_specific',
    feedbackSending: false,
    feedbackStatus: '',
  };
}

function failureText(error: unknown, fallback: string): string {
  return error instanceof Error && error.message ? error.message : fallback;
}

export class AssistantFlowController {
  private state: AssistantFlowState = initialFlowState('');
  private readonly listeners = new Set<() => void>();
  private surroundings: FlowSurroundings = { tenantId: '', module: null, pageContext: null };
  private generation = 0;
  private nextMessageId = welcomeMessageId + 1;
  private lastStandaloneQuestion: string | null = null;
  private previousQuestion: string | null = null;
  private conversation: AssistantConversation | null = null;
  private openingConversation: Promise<AssistantConversation> | null = null;
  private conversationPage: string | null = null;
  private reserve: AssistantAnswer | null = null;
  private cache: { generation: number; key: string; answer: AssistantAnswer } | null = null;
  private waitingForAgent = false;
  private voiceReplyWanted = false;
  private slowTimer: ReturnType<typeof setTimeout> | null = null;
  private agentTimer: ReturnType<typeof setTimeout> | null = null;
  private addressesMade: string[] = [];
  private readonly recorder: VoiceNoteRecorder;

  constructor(private readonly environment: AssistantFlowEnvironment) {
    this.recorder = new VoiceNoteRecorder(environment.media, environment.timers, {
      onRecordingChange: (recording) => this.update({ recording }),
      onFailure: (text) => this.addAssistantMessage({ content: text }),
      onFinished: (recording) => void this.answerVoiceNote(recording),
    });
  }

  getState = (): AssistantFlowState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  setSurroundings(surroundings: FlowSurroundings): void {
    this.surroundings = surroundings;
  }

  /** Tells a running conversation about a new page (only its id and label reach the agent). */
  pageChanged(): void {
    const page = this.conversationPageOf();
    const pageKey = page ? JSON.stringify(page) : null;
    if (pageKey === this.conversationPage) return;
    this.conversationPage = pageKey;
    if (this.conversation && page) this.conversation.updateContext(page);
  }

  /** A conversation that opened on one page while the widget moved to another hears the new one. */
  private catchUpPage(openedOn: string | null): void {
    this.conversationPage = openedOn;
    this.pageChanged();
  }

  /** A new tenant (or its first display): everything starts again from the welcome. */
  reset(welcomeText: string): void {
    this.teardown();
    this.state = initialFlowState(welcomeText);
    this.emit();
  }

  /** The widget goes away: nothing started before may land anymore. */
  dispose(): void {
    this.teardown();
  }

  setQuestion = (question: string): void => this.update({ question });

  sendQuestion = (): void => this.send(this.state.question);

  askSuggestion = (question: string): void => this.send(question);

  toggleRecording = (): void => {
    if (this.state.recording) {
      this.recorder.stop();
      return;
    }
    if (this.busy()) return;
    void this.recorder.start();
  };

  /** Minimising and hiding drop a recording in progress without sending it. */
  cancelRecording = (): void => this.recorder.cancel();

  rate = (messageId: number): void => void this.sendRating(messageId);

  openReport = (target: FeedbackTarget): void =>
    this.update({ reportTarget: target, reportText: '', reportScope: 'tenant_specific', feedbackStatus: '' });

  closeReport = (): void => {
    if (!this.state.feedbackSending) this.update({ reportTarget: null });
  };

  setReportText = (reportText: string): void => this.update({ reportText });

  setReportScope = (reportScope: ReportScope): void => this.update({ reportScope });

  sendReport = (): void => void this.sendProblemReport();

  private busy(): boolean {
    return this.state.answering || this.state.transcribing;
  }

  private send(text: string): void {
    const question = text.trim();
    if (!question || this.busy() || this.state.recording) return;
    this.appendMessage({ role: 'user', content: question });
    this.noteQuestion(question);
    this.update({ question: '' });
    void this.answer(question, false);
  }

  private noteQuestion(question: string): void {
    this.previousQuestion = this.lastStandaloneQuestion;
    if (!isFollowUpQuestion(question)) this.lastStandaloneQuestion = question;
  }

  private async answer(question: string, voiceReply: boolean): Promise<void> {
    const generation = this.generation;
    this.reserve = null;
    this.cache = null;
    this.voiceReplyWanted = voiceReply;
    this.update({ answering: true, slowNotice: false });
    this.slowTimer = this.environment.timers.setTimeout(() => this.update({ slowNotice: true }), slowNoticeMs);
    try {
      const report = await this.environment.services.buildReport(question, this.surroundings.tenantId);
      if (generation !== this.generation) return;
      if (report.kind !== 'not_report') {
        await this.showReport(report, generation);
        return;
      }
      const answer = await this.lookUp(question);
      if (generation !== this.generation) return;
      if (answersDirectly(answer)) {
        await this.showAnswer(this.verifiedAnswer(answer), generation);
        return;
      }
      if (keepsAnswerInReserve(answer)) {
        this.reserve = answer;
        this.cache = { generation, key: questionKey(question), answer };
      }
      const conversation = await this.getConversation(generation);
      this.waitingForAgent = true;
      this.agentTimer = this.environment.timers.setTimeout(() => void this.agentTimedOut(generation), agentAnswerMs);
      conversation.send(question);
    } catch (error) {
      if (generation !== this.generation) return;
      await this.failAnswer(conversationErrorText(error) ?? failureText(error, flowTexts.answerFailed), generation);
    } finally {
      this.focusQuestionIn(generation);
    }
  }

  private lookUp = async (question: string): Promise<AssistantAnswer> => {
    const cached = this.cache;
    if (cached && cached.generation === this.generation && cached.key === questionKey(question)) return cached.answer;
    const { tenantId, module } = this.surroundings;
    return this.environment.services.askAssistant({ tenantId, question, module, context: this.questionContext() });
  };

  private questionContext(): AssistantQuestionContext | null {
    const page = this.surroundings.pageContext;
    if (!page?.page_id && !page?.cash_draft && !this.previousQuestion) return null;
    return this.previousQuestion ? { ...page, previous_user_question: this.previousQuestion } : { ...page };
  }

  private conversationPageOf(): { page_id: string; page_label: string } | null {
    const page = this.surroundings.pageContext;
    return page ? { page_id: page.page_id, page_label: page.page_label } : null;
  }

  private getConversation(generation: number): Promise<AssistantConversation> {
    if (this.conversation) return Promise.resolve(this.conversation);
    if (this.openingConversation) return this.openingConversation;
    const opening = this.openConversation(generation).finally(() => {
      if (this.openingConversation === opening) this.openingConversation = null;
    });
    this.openingConversation = opening;
    return opening;
  }

  private async openConversation(generation: number): Promise<AssistantConversation> {
    const { services } = this.environment;
    const signedUrl = await services.requestConversationUrl(this.surroundings.tenantId);
    if (generation !== this.generation) throw new Error(flowTexts.tenantChangedWhileOpening);
    const page = this.conversationPageOf();
    let opened: AssistantConversation | null = null;
    const current = () => opened !== null && opened === this.conversation && generation === this.generation;
    opened = await services.startAssistantConversation({
      signedUrl,
      lookup: this.lookUp,
      pageContext: page,
      onMessage: (text) => {
        if (current()) void this.agentAnswered(text, generation);
      },
      onError: (text) => {
        if (current()) void this.agentFailed(text, generation);
      },
      onDisconnect: (message) => {
        if (!current()) return;
        // The socket is gone: the next question opens a new conversation with a new address.
        this.conversation = null;
        void this.agentFailed(conversationErrorText(message) ?? (message || flowTexts.answerFailed), generation);
      },
    });
    if (generation !== this.generation) {
      void opened.end();
      throw new Error(flowTexts.tenantChangedWhileOpening);
    }
    this.conversation = opened;
    this.catchUpPage(page ? JSON.stringify(page) : null);
    return opened;
  }

  private async agentAnswered(text: string, generation: number): Promise<void> {
    if (!this.waitingForAgent) return;
    const reserve = this.takeReserve();
    if (reserve && preferVerifiedAnswer(reserve, text)) {
      await this.showAnswer(this.verifiedAnswer(reserve), generation);
    } else {
      await this.showAnswer({ text }, generation);
    }
    this.focusQuestionIn(generation);
  }

  private async agentFailed(text: string, generation: number): Promise<void> {
    if (!this.waitingForAgent) return;
    await this.failAnswer(text, generation);
    this.focusQuestionIn(generation);
  }

  private async agentTimedOut(generation: number): Promise<void> {
    if (!this.waitingForAgent || generation !== this.generation) return;
    this.waitingForAgent = false;
    const reserve = this.takeReserve();
    if (reserve) {
      await this.showAnswer(this.verifiedAnswer(reserve), generation);
    } else {
      this.stopAnswering();
      this.addAssistantMessage({ content: flowTexts.agentInterrupted });
    }
    this.focusQuestionIn(generation);
  }

  /** However the agent's turn ends, the operator can type the next question at once. */
  private focusQuestionIn(generation: number): void {
    if (generation === this.generation) this.environment.focusQuestion();
  }

  /** The error path: the reserve (when there is one) first, then the error as its own message. */
  private async failAnswer(text: string, generation: number): Promise<void> {
    this.waitingForAgent = false;
    this.clearAnswerTimers();
    const reserve = this.takeReserve();
    if (reserve) await this.showAnswer(this.verifiedAnswer(reserve), generation);
    if (generation !== this.generation) return;
    this.stopAnswering();
    this.addAssistantMessage({ content: text });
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
    const audio = await this.spokenReply(content, flowTexts.speechFailed, generation);
    if (generation !== this.generation) return;
    this.stopAnswering();
    this.addAssistantMessage({ content, ...audio, aiStatus: answer.aiStatus, preview: answer.preview, provider: 'elevenlabs' });
  }

  private async showReport(report: Exclude<ReportReply, { kind: 'not_report' }>, generation: number): Promise<void> {
    this.clearAnswerTimers();
    const audio = await this.spokenReply(report.message, flowTexts.reportSpeechFailed, generation);
    if (generation !== this.generation) return;
    const workbook =
      report.kind === 'generated'
        ? { report: { downloadUrl: this.makeAddress(report.blob), fileName: report.fileName } }
        : {};
    this.stopAnswering();
    this.addAssistantMessage({ content: report.message, ...audio, ...workbook, provider: 'elevenlabs' });
  }

  private async spokenReply(
    text: string,
    fallback: string,
    generation: number,
  ): Promise<{ audioUrl?: string; audioError?: string }> {
    if (!this.voiceReplyWanted) return {};
    try {
      const audio = await this.environment.services.synthesizeSpeech(this.surroundings.tenantId, text);
      return generation === this.generation ? { audioUrl: this.makeAddress(audio) } : {};
    } catch (error) {
      return { audioError: failureText(error, fallback) };
    }
  }

  private async answerVoiceNote(recording: Blob): Promise<void> {
    const generation = this.generation;
    this.update({ transcribing: true });
    try {
      const text = await this.environment.services.transcribeVoiceNote(this.surroundings.tenantId, recording);
      if (generation !== this.generation) return;
      const question = text.trim();
      if (!question) throw new Error(flowTexts.voiceNoteNotUnderstood);
      this.appendMessage({ role: 'user', content: question, audioUrl: this.makeAddress(recording), voiceNote: true });
      this.noteQuestion(question);
      this.update({ transcribing: false });
      await this.answer(question, true);
    } catch (error) {
      if (generation !== this.generation) return;
      this.update({ transcribing: false });
      this.addAssistantMessage({ content: failureText(error, flowTexts.voiceNoteFailed) });
    }
  }

  private async sendRating(messageId: number): Promise<void> {
    if (this.state.feedbackSending || this.state.ratings[messageId]) return;
    const generation = this.generation;
    this.update({ feedbackSending: true, feedbackStatus: '' });
    try {
      await this.environment.services.sendAssistantFeedback({ tenantId: this.surroundings.tenantId, kind: 'helpful', ...this.feedbackPlace() });
      if (generation !== this.generation) return;
      this.update({ ratings: { ...this.state.ratings, [messageId]: 'helpful' }, feedbackStatus: flowTexts.ratingThanks });
    } catch (error) {
      if (generation !== this.generation) return;
      this.update({ feedbackStatus: failureText(error, flowTexts.ratingFailed) });
    } finally {
      if (generation === this.generation) this.update({ feedbackSending: false });
    }
  }

  private async sendProblemReport(): Promise<void> {
    const { reportTarget: target, reportText, reportScope, feedbackSending } = this.state;
    const description = reportText.trim();
    if (!target || feedbackSending || description.length < 3) return;
    const generation = this.generation;
    this.update({ feedbackSending: true, feedbackStatus: '' });
    try {
      const result = await this.environment.services.sendAssistantFeedback({
        tenantId: this.surroundings.tenantId,
        kind: target.kind,
        description,
        scope: reportScope,
        ...this.feedbackPlace(),
      });
      if (generation !== this.generation) return;
      const ratings =
        target.messageId === undefined ? this.state.ratings : { ...this.state.ratings, [target.messageId]: 'not_helpful' as const };
      const feedbackStatus = result.incident_id
        ? `${flowTexts.reportSentWithCode} ${result.incident_id.slice(0, 8)}.`
        : flowTexts.reportSent;
      this.update({ ratings, reportTarget: null, feedbackStatus });
    } catch (error) {
      if (generation !== this.generation) return;
      this.update({ feedbackStatus: failureText(error, flowTexts.reportFailed) });
    } finally {
      if (generation === this.generation) this.update({ feedbackSending: false });
    }
  }

  private feedbackPlace(): { module: string; page: string } {
    const { module, pageContext } = this.surroundings;
    return {
      module: module || pageContext?.page_label || pageContext?.page_id || 'tendral-ai',
      page: pageContext?.page_id || this.environment.currentPath(),
    };
  }

  private makeAddress(blob: Blob): string {
    const address = this.environment.addresses.create(blob);
    this.addressesMade.push(address);
    return address;
  }

  private addAssistantMessage(message: Omit<AssistantMessage, 'id' | 'role'>): void {
    this.appendMessage({
      ...message,
      role: 'assistant',
      content: formatAnswerText(guardAnswerIdentity(message.content)),
      ...(message.audioError === undefined ? {} : { audioError: guardAnswerIdentity(message.audioError) }),
    });
  }

  private appendMessage(message: Omit<AssistantMessage, 'id'>): void {
    const entry = Object.fromEntries(Object.entries(message).filter(([, value]) => value !== undefined)) as Omit<AssistantMessage, 'id'>;
    this.update({ messages: [...this.state.messages, { ...entry, id: this.nextMessageId++ }] });
  }

  private stopAnswering(): void {
    this.clearAnswerTimers();
    this.update({ answering: false, slowNotice: false });
  }

  private clearAnswerTimers(): void {
    const { timers } = this.environment;
    if (this.slowTimer !== null) timers.clearTimeout(this.slowTimer);
    if (this.agentTimer !== null) timers.clearTimeout(this.agentTimer);
    this.slowTimer = null;
    this.agentTimer = null;
  }

  private teardown(): void {
    this.generation += 1;
    this.recorder.cancel();
    this.clearAnswerTimers();
    if (this.conversation) void this.conversation.end();
    this.conversation = null;
    this.openingConversation = null;
    this.conversationPage = null;
    this.reserve = null;
    this.cache = null;
    this.waitingForAgent = false;
    this.voiceReplyWanted = false;
    this.lastStandaloneQuestion = null;
    this.previousQuestion = null;
    this.nextMessageId = welcomeMessageId + 1;
    for (const address of this.addressesMade) this.environment.addresses.revoke(address);
    this.addressesMade = [];
  }

  private update(change: Partial<AssistantFlowState>): void {
    this.state = { ...this.state, ...change };
    this.emit();
  }

  private emit(): void {
    for (const listener of this.listeners) listener();
  }
}
