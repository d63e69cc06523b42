// The assistant as the workspace draws it: the widget with the report reads of every
// subsystem, the suggestion bar, and the widget's stored hidden state.
import type { AssistantSlot, AssistantWidgetInputs } from '../core/shell/assistantSlot';
import { AssistantNudge, AssistantWidget, readSupportWidgetState, writeSupportWidgetState } from '../assistant';
import { assistantReportReads } from './assistantReportReads';

function WorkspaceAssistant(inputs: AssistantWidgetInputs) {
  return <AssistantWidget {...inputs} reportReads={assistantReportReads} />;
}

export const assistantSlot: AssistantSlot = {
  Widget: WorkspaceAssistant,
  Nudge: AssistantNudge,
  readHidden: () => readSupportWidgetState().hidden,
  storeHidden: (hidden) => writeSupportWidgetState({ hidden }),
};
