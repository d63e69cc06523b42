import { useEffect, useState } from 'react';
import { toggledPaymentMethods, type SetupDraft, type SetupField } from './setupDraft';
import {
  clearSetupCompleted,
  initialSetupStep,
  loadSetupDraft,
  readSetupCompleted,
  storeSetupCompleted,
  storeSetupDraft,
  storeSetupStep,
} from './setupStorage';
import { canChooseSetupStep, isSetupStepComplete, setupStepCount, setupSteps } from './setupSteps';
import type { SetupUser } from './setupUser';

function scrollToTop(): void {
  try {
    window.scrollTo({ top: 0, behavior: 'smooth' });
  } catch {
    // Environments without scrolling just stay where they are.
  }
}

/** The wizard's draft, its step and its completed flag, kept in the browser's storage as they change. */
export function useSetupWizard() {
  const [draft, setDraft] = useState(loadSetupDraft);
  const [stepIndex, setStepIndex] = useState(initialSetupStep);
  const [completed, setCompleted] = useState(readSetupCompleted);

  useEffect(() => storeSetupDraft(draft), [draft]);
  useEffect(() => storeSetupStep(stepIndex), [stepIndex]);

  // An edited draft is a new tenant to create, whatever was created before.
  const changeDraft = (change: (current: SetupDraft) => SetupDraft) => {
    setDraft(change);
    setCompleted(false);
    clearSetupCompleted();
  };

  const moveTo = (index: number) => {
    setStepIndex(index);
    scrollToTop();
  };

  const currentComplete = isSetupStepComplete(setupSteps[stepIndex].key, draft);

  return {
    draft,
    stepIndex,
    completed,
    currentComplete,
    setField<K extends SetupField>(field: K, value: SetupDraft[K]) {
      changeDraft((current) => ({ ...current, [field]: value }));
    },
    togglePaymentMethod(name: string) {
      changeDraft((current) => ({ ...current, paymentMethods: toggledPaymentMethods(current.paymentMethods, name) }));
    },
    replaceUsers(users: SetupUser[]) {
      changeDraft((current) => ({ ...current, users }));
    },
    goForward() {
      if (currentComplete && stepIndex < setupStepCount - 1) moveTo(stepIndex + 1);
    },
    goBack() {
      if (stepIndex > 0) moveTo(stepIndex - 1);
    },
    chooseStep(index: number) {
      if (canChooseSetupStep(index, stepIndex, draft)) moveTo(index);
    },
    markCreated() {
      setCompleted(true);
      storeSetupCompleted();
    },
  };
}

export type SetupWizard = ReturnType<typeof useSetupWizard>;
