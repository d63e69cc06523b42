import { formatAnswerText, guardAnswerIdentity } from '../client';
import { welcomeMessageId, type AssistantMessage } from './assistantMessage';
import type { AssistantFlowEnvironment } from './flowServices';
import { initialFlowState, type AssistantFlowState, type FlowSurroundings } from './flowState';

// What the collaborators of the conversation flow share: the state the view reads and its
// listeners, the transcript's numbering and the object addresses it holds, where the widget stands,
// and the generation. Every asynchronous step notes the generation first and drops its result once
// it changed (tenant change or the widget going away).
export class FlowSession {
  private state: AssistantFlowState = initialFlowState('');
  private readonly listeners = new Set<() => void>();
  private where: FlowSurroundings = { tenantId: '', module: null, pageContext: null };
  private generation = 0;
  private nextMessageId = welcomeMessageId + 1;
  private addressesMade: string[] = [];

  constructor(readonly environment: AssistantFlowEnvironment) {}

  getState = (): AssistantFlowState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  surroundings(): FlowSurroundings {
    return this.where;
  }

  setSurroundings(surroundings: FlowSurroundings): void {
    this.where = surroundings;
  }

  /** The generation a step starts in, to hand to `isCurrent` once it resumes. */
  currentGeneration(): number {
    return this.generation;
  }

  isCurrent(generation: number): boolean {
    return generation === this.generation;
  }

  /** Answering a question or transcribing a voice note. */
  busy(): boolean {
    return this.state.answering || this.state.transcribing;
  }

  update(change: Partial<AssistantFlowState>): void {
    this.state = { ...this.state, ...change };
    this.emit();
  }

  appendMessage(message: Omit<AssistantMessage, 'id'>): void {
    const entry = Object.fromEntries(Object.entries(message).filter(([, value]) => value !== undefined)) as Omit<AssistantMessage, 'id'>;
    this.update({ messages: [...this.state.messages, { ...entry, id: this.nextMessageId++ }] });
  }

  /** The assistant's texts, error texts included, reach the transcript through the answer filters. */
  addAssistantMessage(message: Omit<AssistantMessage, 'id' | 'role'>): void {
    this.appendMessage({
      ...message,
      role: 'assistant',
      content: formatAnswerText(guardAnswerIdentity(message.content)),
      ...(message.audioError === undefined ? {} : { audioError: guardAnswerIdentity(message.audioError) }),
    });
  }

  /** An address for a recording, a spoken reply or a workbook, revoked when the transcript goes. */
  makeAddress(blob: Blob): string {
    const address = this.environment.addresses.create(blob);
    this.addressesMade.push(address);
    return address;
  }

  /** Nothing started before lands anymore. */
  endGeneration(): void {
    this.generation += 1;
  }

  /** The transcript goes: its numbering starts again and its addresses are revoked. */
  forgetTranscript(): void {
    this.nextMessageId = welcomeMessageId + 1;
    for (const address of this.addressesMade) this.environment.addresses.revoke(address);
    this.addressesMade = [];
  }

  restart(welcomeText: string): void {
    this.state = initialFlowState(welcomeText);
    this.emit();
  }

  private emit(): void {
    for (const listener of this.listeners) listener();
  }
}
