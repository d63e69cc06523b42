import { AnswerRouter } from './AnswerRouter';
import type { FeedbackTarget } from './assistantMessage';
import { ConversationKeeper } from './ConversationKeeper';
import { FeedbackSender } from './FeedbackSender';
import { FlowSession } from './FlowSession';
import type { AssistantFlowEnvironment } from './flowServices';
import type { AssistantFlowState, FlowSurroundings, ReportScope } from './flowState';
import { VoiceChannel } from './VoiceChannel';

// The assistant's conversation flow as its view holds it: the state it reads and the actions it
// calls, each handed to the collaborator whose job it is. A tenant change or the widget going away
// ends the generation, so nothing started before lands.
export class AssistantFlowController {
  private readonly session: FlowSession;
  private readonly conversations: ConversationKeeper;
  private readonly voice: VoiceChannel;
  private readonly answers: AnswerRouter;
  private readonly feedback: FeedbackSender;

  constructor(environment: AssistantFlowEnvironment) {
    this.session = new FlowSession(environment);
    this.conversations = new ConversationKeeper(this.session, {
      lookUp: (question) => this.answers.lookUp(question),
      agentAnswered: (text, generation) => void this.answers.agentAnswered(text, generation),
      agentFailed: (text, generation) => void this.answers.agentFailed(text, generation),
    });
    this.voice = new VoiceChannel(this.session, { answerSpoken: (question) => this.answers.answerSpoken(question) });
    this.answers = new AnswerRouter(this.session, this.conversations, this.voice);
    this.feedback = new FeedbackSender(this.session);
  }

  getState = (): AssistantFlowState => this.session.getState();

  subscribe = (listener: () => void): (() => void) => this.session.subscribe(listener);

  setSurroundings(surroundings: FlowSurroundings): void {
    this.session.setSurroundings(surroundings);
  }

  pageChanged(): void {
    this.conversations.pageChanged();
  }

  /** A new tenant (or its first display): everything starts again from the welcome. */
  reset(welcomeText: string): void {
    this.teardown();
    this.session.restart(welcomeText);
  }

  /** The widget goes away: nothing started before may land anymore. */
  dispose(): void {
    this.teardown();
  }

  setQuestion = (question: string): void => this.session.update({ question });

  sendQuestion = (): void => this.answers.ask(this.session.getState().question);

  askSuggestion = (question: string): void => this.answers.ask(question);

  toggleRecording = (): void => this.voice.toggleRecording();

  /** Minimising and hiding drop a recording in progress without sending it. */
  cancelRecording = (): void => this.voice.cancelRecording();

  rate = (messageId: number): void => this.feedback.rate(messageId);

  openReport = (target: FeedbackTarget): void => this.feedback.openReport(target);

  closeReport = (): void => this.feedback.closeReport();

  setReportText = (reportText: string): void => this.feedback.setReportText(reportText);

  setReportScope = (reportScope: ReportScope): void => this.feedback.setReportScope(reportScope);

  sendReport = (): void => this.feedback.sendReport();

  private teardown(): void {
    this.session.endGeneration();
    this.voice.drop();
    this.answers.drop();
    this.conversations.end();
    this.session.forgetTranscript();
  }
}
