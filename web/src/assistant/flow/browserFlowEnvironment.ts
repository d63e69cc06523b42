import type { TaskId } from '../../core/workspace/workspaceTasks';
import {
  askAssistant,
  requestConversationUrl,
  sendAssistantFeedback,
  startAssistantConversation,
  synthesizeSpeech,
  transcribeVoiceNote,
} from '../client';
import type { AssistantReportReads } from '../reportRequests';
import type { AssistantFlowEnvironment } from './flowServices';
import { reportReply } from './reportReply';

export interface BrowserFlowInputs {
  reportReads: AssistantReportReads;
  isTaskOffered(taskId: TaskId): boolean;
  focusQuestion(): void;
}

/**
 * The flow in the window: the service client, the browser's microphone and recorder, real timers.
 * The widget's inputs are read at each use, so a change of access counts from the next question.
 */
export function browserFlowEnvironment(initial: BrowserFlowInputs): { environment: AssistantFlowEnvironment; setInputs(inputs: BrowserFlowInputs): void } {
  let current = initial;
  const environment: AssistantFlowEnvironment = {
    services: {
      askAssistant,
      requestConversationUrl,
      startAssistantConversation,
      synthesizeSpeech,
      transcribeVoiceNote,
      sendAssistantFeedback,
      buildReport: (question, tenantId) => reportReply(question, tenantId, current.reportReads, current.isTaskOffered),
    },
    media: {
      getUserMedia: navigator.mediaDevices?.getUserMedia ? (constraints) => navigator.mediaDevices.getUserMedia(constraints) : undefined,
      Recorder: typeof MediaRecorder === 'undefined' ? undefined : MediaRecorder,
    },
    addresses: { create: (blob) => URL.createObjectURL(blob), revoke: (address) => URL.revokeObjectURL(address) },
    timers: { setTimeout: (callback, delayMs) => setTimeout(callback, delayMs), clearTimeout: (handle) => clearTimeout(handle) },
    currentPath: () => window.location.pathname,
    focusQuestion: () => current.focusQuestion(),
  };
  return {
    environment,
    setInputs: (inputs) => {
      current = inputs;
    },
  };
}
