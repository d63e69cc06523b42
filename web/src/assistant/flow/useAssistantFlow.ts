import { useEffect, useLayoutEffect, useState, useSyncExternalStore } from 'react';
import type { TaskId } from '../../core/workspace/workspaceTasks';
import type { AssistantPageContext } from '../assistantContext';
import type { AssistantReportReads } from '../reportRequests';
import { AssistantFlowController } from './AssistantFlowController';
import type { AssistantFlowState } from './flowState';
import { welcomeMessageId } from './assistantMessage';
import { browserFlowEnvironment } from './browserFlowEnvironment';

export interface AssistantFlowInputs {
  tenantId: string;
  module: string | null;
  pageContext: AssistantPageContext | null;
  /** Whether the operator is offered a task: reports of a task not offered are refused. */
  isTaskOffered(taskId: TaskId): boolean;
  reportReads: AssistantReportReads;
  focusQuestion(): void;
}

type FlowActions = Pick<
  AssistantFlowController,
  | 'setQuestion'
  | 'sendQuestion'
  | 'askSuggestion'
  | 'toggleRecording'
  | 'cancelRecording'
  | 'rate'
  | 'openReport'
  | 'closeReport'
  | 'setReportText'
  | 'setReportScope'
  | 'sendReport'
>;

export interface AssistantFlow extends AssistantFlowState, FlowActions {
  /** Answering a question or transcribing a voice note. */
  busy: boolean;
  onlyWelcome: boolean;
  messageCount: number;
  /** A tenant change (or the first display): the transcript starts again from this welcome. */
  reset(welcomeText: string): void;
}

/** Binds the conversation flow to the widget; its removal ends what a tenant change ends. */
export function useAssistantFlow(inputs: AssistantFlowInputs): AssistantFlow {
  const windowInputs = { reportReads: inputs.reportReads, isTaskOffered: inputs.isTaskOffered, focusQuestion: inputs.focusQuestion };
  const surroundings = { tenantId: inputs.tenantId, module: inputs.module, pageContext: inputs.pageContext };
  const [binding] = useState(() => {
    const window = browserFlowEnvironment(windowInputs);
    const controller = new AssistantFlowController(window.environment);
    controller.setSurroundings(surroundings);
    return { ...window, controller };
  });
  const { controller } = binding;
  // Before any effect of the widget (its reset on a new tenant) reads them.
  useLayoutEffect(() => {
    binding.setInputs(windowInputs);
    controller.setSurroundings(surroundings);
  });
  const state = useSyncExternalStore(controller.subscribe, controller.getState);

  const pageId = inputs.pageContext?.page_id;
  const pageLabel = inputs.pageContext?.page_label;
  useEffect(() => controller.pageChanged(), [controller, pageId, pageLabel]);
  useEffect(() => () => controller.dispose(), [controller]);

  return {
    ...state,
    busy: state.answering || state.transcribing,
    onlyWelcome: state.messages.length === 1 && state.messages[0]?.id === welcomeMessageId,
    messageCount: state.messages.length,
    reset: (welcomeText) => controller.reset(welcomeText),
    setQuestion: controller.setQuestion,
    sendQuestion: controller.sendQuestion,
    askSuggestion: controller.askSuggestion,
    toggleRecording: controller.toggleRecording,
    cancelRecording: controller.cancelRecording,
    rate: controller.rate,
    openReport: controller.openReport,
    closeReport: controller.closeReport,
    setReportText: controller.setReportText,
    setReportScope: controller.setReportScope,
    sendReport: controller.sendReport,
  };
}
