// The floating assistant: launcher, chat panel and restore tab. It owns where it stands and
// whether the panel is open; what a question does is the conversation flow's.
import { useEffect, useEffectEvent, useRef, useState } from 'react';
import type { AssistantWidgetInputs } from '../../core/shell/assistantSlot';
import { subscribeAssistantOpen } from '../assistantContext';
import { warmTenantSupport } from '../client';
import { useAssistantFlow } from '../flow';
import type { AssistantReportReads } from '../reportRequests';
import { AssistantLauncher } from './AssistantLauncher';
import { AssistantPanel } from './AssistantPanel';
import { ChevronLeftIcon } from '../appearance/assistantIcons';
import { assistantMoodOf } from '../appearance/assistantMoods';
import { placeAssistantPanel } from './placeAssistantPanel';
import { usePageContext } from './usePageContext';
import { useWelcomeFocusHold } from './useWelcomeFocusHold';
import { useWidgetPlacement } from './useWidgetPlacement';
import { markWelcomeSeen, welcomeSeen } from './welcomeFlag';
import { welcomeMessage } from './welcomeMessage';
import { restoreTabRoom, roomVariable, widgetRoom } from './widgetRoom';
import styles from './AssistantWidget.module.css';

/** What the workspace gives every floating assistant, plus the reads its report workbooks come from. */
export interface AssistantWidgetProps extends AssistantWidgetInputs {
  reportReads: AssistantReportReads;
}

interface TenantVisit {
  key: string;
  firstVisit: boolean;
}

export function AssistantWidget(props: AssistantWidgetProps) {
  const { hidden, module, onHide, onShow, tenantId, tenantName } = props;
  const [open, setOpen] = useState(false);
  const [focusRequest, setFocusRequest] = useState(0);
  const questionField = useRef<HTMLTextAreaElement>(null);
  const launcher = useRef<HTMLButtonElement>(null);
  const focusLauncher = useRef(false);
  const pageContext = usePageContext(props.pageId, props.pageLabel);
  const placement = useWidgetPlacement(launcher);
  const flow = useAssistantFlow({
    tenantId,
    module,
    pageContext,
    isTaskOffered: props.isTaskOffered,
    reportReads: props.reportReads,
    focusQuestion: () => setFocusRequest((count) => count + 1),
  });

  // The first display and every change of tenant (or of its name) start a fresh transcript;
  // whether this is the first visit is settled once per tenant, before anything is stored.
  const visitKey = `${tenantId}\n${tenantName}`;
  const [visit, setVisit] = useState<TenantVisit | null>(null);
  // The welcome that opened by itself keeps the focus in its question until the panel first closes.
  const [welcomeHold, setWelcomeHold] = useState(false);
  if (visit?.key !== visitKey) {
    const firstVisit = !welcomeSeen(tenantId);
    setVisit({ key: visitKey, firstVisit });
    setOpen(firstVisit);
    setWelcomeHold(firstVisit);
  } else if (welcomeHold && !open) {
    setWelcomeHold(false);
  }

  const startVisit = useEffectEvent((firstVisit: boolean) => {
    flow.reset(welcomeMessage(tenantName, firstVisit));
    if (!firstVisit) return;
    markWelcomeSeen(tenantId);
    if (hidden) onShow();
  });
  useEffect(() => {
    if (visit) startVisit(visit.firstVisit);
  }, [visit]);

  useEffect(() => {
    void warmTenantSupport();
  }, [tenantId]);

  // Hidden from outside the widget too (the sidebar's switch): the panel closes and a recording is dropped.
  const [seenHidden, setSeenHidden] = useState(hidden);
  if (seenHidden !== hidden) {
    setSeenHidden(hidden);
    if (hidden) setOpen(false);
  }
  const cancelRecording = useEffectEvent(() => flow.cancelRecording());
  useEffect(() => {
    if (hidden) cancelRecording();
  }, [hidden]);

  const openWithPrompt = useEffectEvent((prompt: string | undefined) => {
    if (hidden) onShow();
    setOpen(true);
    if (prompt) flow.setQuestion(prompt);
    setFocusRequest((count) => count + 1);
  });
  useEffect(() => subscribeAssistantOpen((request) => openWithPrompt(request.prompt)), []);

  // The question field takes the focus when the panel opens and whenever the flow asks.
  const shown = open && !hidden;
  useEffect(() => {
    if (shown) questionField.current?.focus();
  }, [shown, focusRequest]);
  useWelcomeFocusHold(questionField, shown && welcomeHold);

  useEffect(() => {
    if (!focusLauncher.current || open || hidden) return;
    focusLauncher.current = false;
    launcher.current?.focus();
  }, [open, hidden]);

  function minimise() {
    flow.cancelRecording();
    setOpen(false);
    focusLauncher.current = true;
  }

  function hide() {
    flow.cancelRecording();
    setOpen(false);
    onHide();
  }

  const { position, size, side } = placement;
  const panelBox = placeAssistantPanel(placement.viewport, { left: position.x, top: position.y, size }, side);
  const room = hidden ? restoreTabRoom : widgetRoom(placement.viewport, position.x, open ? panelBox : null, side);
  // A drag publishes where it ended, so the pages do not reflow under the pointer.
  const dragging = placement.dragging;
  useEffect(() => {
    if (!dragging) document.documentElement.style.setProperty(roomVariable, `${room}px`);
  }, [room, dragging]);
  useEffect(
    () => () => {
      document.documentElement.style.removeProperty(roomVariable);
    },
    [],
  );

  if (hidden) {
    return (
      <button type="button" className={styles.restoreTab} aria-label="Volver a mostrar Tendral AI" title="Mostrar Tendral AI" onClick={onShow}>
        <ChevronLeftIcon />
      </button>
    );
  }

  const mood = assistantMoodOf({ open, answering: flow.busy, question: flow.question });

  return (
    <div
      className={styles.widget}
      style={{ left: position.x, top: position.y }}
      data-testid="assistant-widget"
      data-dragging={placement.dragging}
      data-side={side}
      data-positioned={placement.positioned}
    >
      {open ? (
        <AssistantPanel
          box={panelBox}
          flow={flow}
          mood={mood}
          questionField={questionField}
          onDragStart={placement.startDrag}
          onHide={hide}
          onMinimise={minimise}
        />
      ) : null}
      <AssistantLauncher
        ref={launcher}
        mood={mood}
        open={open}
        size={size}
        onHide={hide}
        onPointerDown={placement.startDrag}
        onToggle={() => {
          if (placement.isClickAfterDrag()) return;
          if (open) flow.cancelRecording();
          setOpen(!open);
        }}
      />
    </div>
  );
}
