// The card's state and operations for one visit: the card is keyed by tenant, active flag and
// permission, so each of those changes starts a new visit from scratch. The generation counter
// tells an operation whether the visit it started in is still the one on screen.
import { useEffect, useRef, useState } from 'react';
import { failureText } from '../../rules/failureText';
import {
  blankDianConfiguration,
  defaultDianActivationFields,
  dianActivationBody,
  editableFieldsOf,
  emptyDianProtectedInputs,
  type DianActivationConfiguration,
  type DianActivationFields,
  type DianProtectedInputs,
  type DianTestSetRun,
} from './dianActivationRecords';
import { advanceDianTestSet, getDianActivation, getDianTestSet, runDianPreflight, saveDianActivation, startDianTestSet } from './dianActivationRequests';
import { dianWizardTexts as texts } from './dianWizardTexts';
import { pendingDianStep, type DianStep } from './pendingDianStep';
import { preflightNotice } from './preflightNotice';
import { runDianTestSet } from './runDianTestSet';
import { base64OfDataUrl, certificateFileProblem, protectedStepProblem, softwareStepProblem } from './stepChecks';

export interface DianActivationInputs {
  tenantId: string;
  isActive: boolean;
  canManage: boolean;
  /** After the numbering step saved a resolution. */
  onNumberingSaved?(): void;
}

function readAsDataUrl(file: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(String(reader.result));
    reader.onerror = () => reject(reader.error ?? new Error('read failed'));
    reader.readAsDataURL(file);
  });
}

export function useDianActivation({ tenantId, isActive, canManage }: DianActivationInputs) {
  const generation = useRef(0);
  const [configuration, setConfiguration] = useState<DianActivationConfiguration | null>(null);
  const [fields, setFields] = useState<DianActivationFields>(defaultDianActivationFields);
  const [step, setStep] = useState<DianStep>(1);
  const [typed, setTyped] = useState<DianProtectedInputs>(emptyDianProtectedInputs);
  // Bumped after every save so the certificate's file input is emptied with the other inputs.
  const [protectedResets, setProtectedResets] = useState(0);
  const [loading, setLoading] = useState(isActive);
  // A blank record after a failed read must never be saved over what the server holds.
  const [readFailed, setReadFailed] = useState(false);
  const [saving, setSaving] = useState(false);
  const [validating, setValidating] = useState(false);
  const [running, setRunning] = useState(false);
  const [preflightPassed, setPreflightPassed] = useState(false);
  const [latestRun, setLatestRun] = useState<DianTestSetRun | null>(null);
  const [notice, setNotice] = useState('');
  const [error, setError] = useState('');

  useEffect(() => {
    if (!isActive) return undefined;
    generation.current += 1;
    const visit = generation.current;
    const isCurrent = () => generation.current === visit;
    const show = (held: DianActivationConfiguration) => {
      setConfiguration(held);
      setFields(editableFieldsOf(held));
    };
    // loading starts true: a card is created active or never loads.
    void (async () => {
      // Both reads leave together, so the page does not wait for one answer before asking the
      // other; the run is still shown only beside a configuration that was read.
      const latest = getDianTestSet(tenantId);
      latest.catch(() => undefined);
      try {
        const answered = await getDianActivation(tenantId);
        if (!isCurrent()) return;
        show(answered);
        setStep(pendingDianStep(answered));
        try {
          const run = await latest;
          if (isCurrent()) setLatestRun(run);
        } catch {
          // The run is only shown; the card works without it.
        }
      } catch (failure) {
        if (!isCurrent()) return;
        show(blankDianConfiguration(tenantId));
        setStep(1);
        setReadFailed(true);
        setError(failureText(failure, texts.loadFailed));
      } finally {
        if (isCurrent()) setLoading(false);
      }
    })();
    return () => {
      if (generation.current === visit) generation.current += 1;
    };
  }, [tenantId, isActive]);

  const ready = Boolean(configuration?.readyForAutomaticTestSet);
  const canSave = canManage && !readFailed && Boolean(configuration) && !saving;

  function refuse(message: string) {
    setNotice('');
    setError(message);
  }

  async function saveStep(next: DianStep, extra: Partial<DianProtectedInputs> = {}) {
    if (!canSave) return;
    const visit = generation.current;
    setPreflightPassed(false);
    setSaving(true);
    setError('');
    setNotice('');
    try {
      const saved = await saveDianActivation(dianActivationBody(fields, extra), tenantId);
      if (generation.current !== visit) return;
      setConfiguration(saved);
      setFields(editableFieldsOf(saved));
      setTyped(emptyDianProtectedInputs);
      setProtectedResets((count) => count + 1);
      setStep(next);
      setNotice(texts.saved);
    } catch (failure) {
      if (generation.current === visit) setError(failureText(failure, texts.saveFailed));
    } finally {
      if (generation.current === visit) setSaving(false);
    }
  }

  function savePortalAccess() {
    if (!fields.portalAccessConfirmed) return refuse(texts.confirmPortalAccess);
    void saveStep(2);
  }

  function saveSoftware() {
    const problem = softwareStepProblem(fields);
    if (problem) return refuse(problem);
    void saveStep(3);
  }

  function saveProtected() {
    if (!configuration) return;
    const problem = protectedStepProblem(fields, configuration, typed);
    if (problem) return refuse(problem);
    void saveStep(4, typed);
  }

  /** Keeps a chosen certificate; false when it was refused and the file input must be emptied. */
  async function chooseCertificate(file: File): Promise<boolean> {
    const dropWith = (message: string) => {
      setTyped((held) => ({ ...held, certificateBase64: '', certificateFileName: '' }));
      refuse(message);
      return false;
    };
    const problem = certificateFileProblem(file);
    if (problem) return dropWith(problem);
    try {
      const base64 = base64OfDataUrl(await readAsDataUrl(file));
      setTyped((held) => ({ ...held, certificateBase64: base64, certificateFileName: file.name }));
      setError('');
      return true;
    } catch {
      return dropWith(texts.certificateRead);
    }
  }

  async function validate() {
    if (!canManage || !ready || validating || running) return;
    const visit = generation.current;
    setValidating(true);
    setError('');
    setNotice('');
    setPreflightPassed(false);
    try {
      const result = await runDianPreflight(tenantId);
      if (generation.current !== visit) return;
      const passed = preflightNotice(result, tenantId);
      if (passed === null) {
        setError(texts.preflightRefused);
      } else {
        setPreflightPassed(true);
        setNotice(passed);
      }
    } catch (failure) {
      if (generation.current === visit) setError(failureText(failure, texts.preflightFailed));
    } finally {
      if (generation.current === visit) setValidating(false);
    }
  }

  async function runTestSet() {
    if (!canManage || !ready || !preflightPassed || running || validating) return;
    const visit = generation.current;
    const isCurrent = () => generation.current === visit;
    setRunning(true);
    setError('');
    setNotice('');
    try {
      const lastNotice = await runDianTestSet({
        start: () => startDianTestSet(tenantId),
        advance: () => advanceDianTestSet(tenantId),
        isCurrent,
        onRun: setLatestRun,
      });
      if (lastNotice !== null) setNotice(lastNotice);
    } catch (failure) {
      if (isCurrent()) setError(failureText(failure, texts.testSetFailed));
    } finally {
      if (isCurrent()) setRunning(false);
    }
  }

  return {
    tenantId,
    canManage,
    configuration,
    fields,
    changeFields: (changes: Partial<DianActivationFields>) => setFields((held) => ({ ...held, ...changes })),
    typed,
    changeTyped: (changes: Partial<DianProtectedInputs>) => setTyped((held) => ({ ...held, ...changes })),
    protectedResets,
    step,
    showStep: setStep,
    showPendingStep: () => configuration && setStep(pendingDianStep(configuration)),
    loading,
    canSave,
    saving,
    validating,
    running,
    preflightPassed,
    latestRun,
    notice,
    error,
    setError,
    savePortalAccess,
    saveSoftware,
    saveSoftwareProgress: () => void saveStep(2),
    saveProtected,
    saveProtectedProgress: () => void saveStep(3, typed),
    chooseCertificate,
    validate: () => void validate(),
    runTestSet: () => void runTestSet(),
  };
}

export type DianActivation = ReturnType<typeof useDianActivation>;
