import type { Locator, Page } from '@playwright/test';
import { expect, openSignedIn, test } from '../support/signedIn';
import { standin, type FixtureUser } from '../support/standin';

// The floating assistant "Tendral AI" as an operator drives it: the launcher and its small hide
// button, the restore tab, the panel with its header, transcript, question form and feedback,
// and the sidebar's switch.

const supportWidgetKey = 'tendral-pos:support-widget:v1';

export class AssistantWidget {
  readonly root: Locator;
  readonly panel: Locator;
  readonly launcher: Locator;
  readonly launcherHide: Locator;
  readonly restoreTab: Locator;
  readonly field: Locator;
  readonly send: Locator;
  readonly messages: Locator;
  readonly answers: Locator;
  readonly sidebarSwitch: Locator;

  constructor(readonly page: Page) {
    this.root = page.getByTestId('assistant-widget');
    this.panel = page.getByRole('dialog', { name: 'Asistente Tendral AI' });
    this.launcher = page.getByRole('button', { name: 'Abrir asistente Tendral AI' });
    this.launcherHide = page.getByRole('button', { name: 'Ocultar botón de ayuda' });
    this.restoreTab = page.getByRole('button', { name: 'Volver a mostrar Tendral AI' });
    this.field = this.panel.getByRole('textbox', { name: 'Escribe tu pregunta' });
    this.send = this.panel.getByRole('button', { name: 'Enviar pregunta' });
    this.messages = this.panel.locator('[data-message-role]');
    this.answers = this.panel.locator('[data-message-role="assistant"]');
    this.sidebarSwitch = page.locator('.sidebar-foot').getByRole('button', { name: /^(Ocultar|Mostrar) Tendral AI$/ });
  }

  /** The newest assistant message (the welcome until something is answered). */
  lastAnswer(): Locator {
    return this.answers.last();
  }

  microphone(): Locator {
    return this.panel.getByRole('button', { name: /^(Grabar nota de voz|Detener grabación)$/ });
  }

  /**
   * Starts a voice note and counts what the page's recorder delivers. A note stopped before the
   * microphone gave any sound is rightly refused as empty, so tests stop it only once heard.
   */
  async startVoiceNote(): Promise<void> {
    await this.page.evaluate(() => {
      const counter = window as unknown as { heardVoiceBytes?: number };
      if (counter.heardVoiceBytes === undefined) {
        const start = MediaRecorder.prototype.start;
        MediaRecorder.prototype.start = function countedStart(this: MediaRecorder, ...args: Parameters<MediaRecorder['start']>) {
          this.addEventListener('dataavailable', (event) => (counter.heardVoiceBytes! += event.data.size));
          return start.apply(this, args);
        };
      }
      counter.heardVoiceBytes = 0;
    });
    await this.microphone().click();
    await expect(this.microphone()).toHaveAccessibleName('Detener grabación');
  }

  /** Stops the voice note once the recorder has delivered some sound. */
  async stopVoiceNoteOnceHeard(): Promise<void> {
    await this.page.waitForFunction(() => ((window as unknown as { heardVoiceBytes?: number }).heardVoiceBytes ?? 0) > 0);
    await this.microphone().click();
  }

  // On a tenant's first visit the panel opens by itself just after the first
  // render, which a click at that moment would close again: retry until it stays open.
  async open(): Promise<void> {
    await expect(this.launcher).toBeVisible();
    await expect(async () => {
      if (!(await this.panel.isVisible())) await this.launcher.click();
      await expect(this.panel).toBeVisible({ timeout: 1_000 });
    }).toPass();
  }

  async minimise(): Promise<void> {
    await this.panel.getByRole('button', { name: 'Cerrar asistente' }).click();
    await expect(this.panel).toBeHidden();
  }

  /** Types the question and sends it with Enter, as an operator at the keyboard does. */
  async ask(question: string): Promise<void> {
    await this.open();
    await this.field.fill(question);
    await this.field.press('Enter');
    await expect(this.messages.filter({ hasText: question }).last()).toBeVisible();
  }

  /**
   * Asks the question and answers the locator of its own answer, the first assistant message after
   * those already shown. The newest answer would not do before the reply arrives: it is still the
   * one before, and an action waits on the element it first found until the test's time runs out.
   */
  async answerTo(question: string): Promise<Locator> {
    const earlier = await this.answers.count();
    await this.ask(question);
    return this.answers.nth(earlier);
  }

  /** Where the widget places the launcher's top-left corner, in CSS pixels of the window. */
  async launcherCorner(): Promise<{ x: number; y: number }> {
    return this.root.evaluate((root: HTMLElement) => ({ x: Math.round(parseFloat(root.style.left)), y: Math.round(parseFloat(root.style.top)) }));
  }

  /** Presses the launcher's middle, moves the mouse by (dx, dy) in small steps and releases it. */
  async dragLauncher(dx: number, dy: number): Promise<void> {
    const box = await this.launcher.boundingBox();
    if (!box) throw new Error('the launcher is not on screen');
    const from = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    await this.page.mouse.move(from.x, from.y);
    await this.page.mouse.down();
    await this.page.mouse.move(from.x + dx, from.y + dy, { steps: 4 });
    await this.page.mouse.up();
  }

  async storedState(): Promise<unknown> {
    return this.page.evaluate((key) => JSON.parse(localStorage.getItem(key) ?? 'null') as unknown, supportWidgetKey);
  }

  /** The rating buttons of a message. */
  thumbsUp(message: Locator): Locator {
    return message.getByRole('button', { name: 'Esta respuesta fue útil' });
  }

  thumbsDown(message: Locator): Locator {
    return message.getByRole('button', { name: 'Esta respuesta no fue útil' });
  }
}

/** The answer of the tenant-support service to one question, as the page received it. */
export interface ServedAnswer {
  answer: string;
  mode: string;
  outcome: string;
  response_strategy: string;
  facts?: unknown[];
}

/**
 * Runs the action (typing a question, clicking a suggestion) and hands back what the page then
 * asked the service and what it answered: the body of the next question request and its answer.
 */
export async function capturingQuestion(page: Page, action: () => Promise<void>): Promise<{ sent: Record<string, unknown>; served: ServedAnswer }> {
  const response = page.waitForResponse((candidate) => candidate.url().endsWith('/v1/assistant/questions') && candidate.request().method() === 'POST');
  await action();
  const answered = await response;
  return { sent: answered.request().postDataJSON() as Record<string, unknown>, served: (await answered.json()) as ServedAnswer };
}

export const askCapturing = (assistant: AssistantWidget, question: string) => capturingQuestion(assistant.page, () => assistant.ask(question));

/** How many questions the tenant-support stand-in took since it was reset. */
export async function questionRequestCount(): Promise<number> {
  return (await standin.assistant.log()).questions.length;
}

/**
 * A signed-in page of its own context that the tests of one serial group share, so they continue
 * the same widget (and conversation) as an operator would instead of signing in again. Registers
 * the group's hooks: the stand-in is reset and the page opened before its first test.
 */
export function shareAssistantPage(user: FixtureUser, receive: (assistant: AssistantWidget) => void): void {
  let assistant: AssistantWidget | undefined;
  test.beforeAll(async ({ browser }, testInfo) => {
    await standin.reset();
    const context = await browser.newContext({ baseURL: testInfo.project.use.baseURL });
    const page = await context.newPage();
    await openSignedIn(page, user);
    assistant = new AssistantWidget(page);
    // A new context is the tenant's first visit: the panel opens by itself with the welcome.
    await expect(assistant.panel).toBeVisible();
    receive(assistant);
  });
  test.afterAll(async () => {
    await assistant?.page.context().close();
  });
}
