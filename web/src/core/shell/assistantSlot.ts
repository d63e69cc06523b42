// How the workspace draws the assistant without knowing it: the composition root hands in the
// widget, the suggestion bar and where the hidden state is kept.
import type { ComponentType } from 'react';
import type { TaskId } from '../workspace/workspaceTasks';

/** What the workspace gives the floating assistant. */
export interface AssistantWidgetInputs {
  hidden: boolean;
  module: string | null;
  onHide(): void;
  onShow(): void;
  pageId: TaskId | null;
  pageLabel: string | null;
  tenantId: string;
  tenantName: string;
  isTaskOffered(taskId: TaskId): boolean;
}

export interface AssistantSlot {
  Widget: ComponentType<AssistantWidgetInputs>;
  /** The bar above the active task; it draws nothing for a task without a suggestion. */
  Nudge: ComponentType<{ taskId: TaskId }>;
  readHidden(): boolean;
  storeHidden(hidden: boolean): void;
}
