import type {
  AssistantAnswer,
  AssistantConversation,
  AssistantFeedbackResult,
  AssistantQuestionContext,
} from '../client';
import type { GeneratedReport } from '../reportRequests';

// What the flow asks of the outside world, each a single call it can be tested against with fakes.

/** A question answered locally: the report itself, or the text asking which report. */
export type ReportReply = { kind: 'not_report' } | { kind: 'needs_module'; message: string } | GeneratedReport;

export interface ConversationPage {
  page_id: string;
  page_label: string;
}

export interface AssistantFlowServices {
  askAssistant(input: {
    tenantId: string;
    question: string;
    module?: string | null;
    context?: AssistantQuestionContext | null;
  }): Promise<AssistantAnswer>;
  requestConversationUrl(tenantId: string): Promise<string>;
  startAssistantConversation(input: {
    signedUrl: string;
    lookup(question: string): Promise<AssistantAnswer>;
    onMessage(text: string): void;
    onError(text: string): void;
    onDisconnect(message: string): void;
    pageContext?: ConversationPage | null;
  }): Promise<AssistantConversation>;
  synthesizeSpeech(tenantId: string, text: string): Promise<Blob>;
  transcribeVoiceNote(tenantId: string, recording: Blob): Promise<string>;
  sendAssistantFeedback(input: {
    tenantId: string;
    kind: 'helpful' | 'not_helpful' | 'bug';
    description?: string | null;
    module?: string | null;
    page?: string | null;
    scope?: 'tenant_specific' | 'product_general' | null;
  }): Promise<AssistantFeedbackResult>;
  /** Step before the service: a report asked for is built here; any other question says "not_report". */
  buildReport(question: string, tenantId: string): Promise<ReportReply>;
}

/** Microphone and recorder of the browser; either may be missing. */
export interface VoiceMedia {
  getUserMedia?: (constraints: MediaStreamConstraints) => Promise<MediaStream>;
  Recorder?: {
    new (stream: MediaStream, options?: MediaRecorderOptions): MediaRecorder;
    isTypeSupported?: (type: string) => boolean;
  };
}

interface ObjectAddresses {
  create(blob: Blob): string;
  revoke(address: string): void;
}

export interface FlowTimers {
  setTimeout(callback: () => void, delayMs: number): ReturnType<typeof setTimeout>;
  clearTimeout(handle: ReturnType<typeof setTimeout>): void;
}

/** Everything the flow reaches outside itself, handed in by the widget or by a test. */
export interface AssistantFlowEnvironment {
  services: AssistantFlowServices;
  media: VoiceMedia;
  addresses: ObjectAddresses;
  timers: FlowTimers;
  currentPath(): string;
  focusQuestion(): void;
}
