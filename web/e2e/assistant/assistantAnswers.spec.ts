import { CashPage } from '../cash/cashPage';
import { expect, test } from '../support/signedIn';
import { demoOwner, otherTenant, standin } from '../support/standin';
import { askCapturing, AssistantWidget, capturingQuestion, questionRequestCount, shareAssistantPage } from './assistantWidget';

// Typed questions of the demo owner against the stand-in's service and agent: a verified answer
// shown at once, one phrased through the agent's conversation, the agent's failures, the
// conversation the agent closed, and the tenant change that ends it.

const quotaText =
  'La conversación con IA está pausada porque se agotó la capacidad del servicio. No es un problema de tu negocio. ' +
  'Puedes seguir consultando los datos y guías verificados del POS; vuelve a intentar la conversación cuando Tendral restablezca el servicio.';
// The stand-in's agent phrases the tool's answer behind this opening.
const agentOpening = 'Según Tendral POS:';

test.describe('one conversation of the demo owner', () => {
  test.describe.configure({ mode: 'serial' });

  let assistant: AssistantWidget;
  shareAssistantPage(demoOwner, (shared) => (assistant = shared));

  test('the overdue portfolio question is answered from the verified data without opening a conversation', async () => {
    await expect(assistant.panel).toBeVisible();
    const { served } = await capturingQuestion(assistant.page, () =>
      assistant.panel.getByRole('button', { name: '¿Cuánta cartera vencida tengo?' }).click(),
    );
    expect(served).toMatchObject({ mode: 'tenant_business', response_strategy: 'direct', outcome: 'answered' });
    await expect(assistant.lastAnswer()).toContainText(served.answer);
    await expect(assistant.field).toBeFocused();

    const log = await standin.assistant.log();
    expect(log.addresses).toHaveLength(0);
    expect(log.sockets).toHaveLength(0);
    expect(await questionRequestCount()).toBe(1);
  });

  test('the sales question goes through the agent on one question request, and the agent hears only the page while a cash draft is published', async () => {
    await CashPage.open(assistant.page);
    const { sent, served } = await askCapturing(assistant, '¿Cómo van mis ventas?');
    // The draft reaches the verified service with the question...
    expect(sent.context).toMatchObject({ page_id: 'cuadre-caja', page_label: 'Cuadre de caja', cash_draft: { branch_id: expect.any(String) } });
    expect(served).toMatchObject({ mode: 'tenant_business', response_strategy: 'advisor_synthesis' });
    // ...the agent's rephrasing differs from a verified answer with facts, so the verified one shows.
    await expect(assistant.lastAnswer()).toContainText(served.answer);

    const log = await standin.assistant.log();
    expect(log.addresses).toHaveLength(1);
    expect(log.sockets).toHaveLength(1);
    expect(log.sockets[0]).toMatchObject({ authorised: true, protocol: 'convai', query: { source: 'js_sdk', version: '1.25.0' } });
    // The agent's look-up of the same question was answered from the cache.
    expect(log.toolCalls).toEqual([expect.objectContaining({ question: '¿Cómo van mis ventas?', result: expect.stringContaining('"answer"') })]);
    expect(await questionRequestCount()).toBe(2);
    // ...but never goes to the agent: its context names the page and nothing else.
    expect(log.contextualUpdates.length).toBeGreaterThan(0);
    for (const update of log.contextualUpdates) {
      expect(update.text).toBe(`Contexto seguro de Tendral POS: ${JSON.stringify({ page_id: 'cuadre-caja', page_label: 'Cuadre de caja' })}.`);
    }
  });

  test("an agent's quota error shows the verified answer in reserve and then the quota text", async () => {
    await standin.assistant.nextAgentTurn({ kind: 'error', message: 'quota_exceeded' });
    const { served } = await askCapturing(assistant, '¿Cómo está mi inventario?');
    expect(served.response_strategy).toBe('advisor_synthesis');
    await expect(assistant.lastAnswer()).toContainText(quotaText);
    await expect(assistant.answers.nth(-2)).toContainText(served.answer);
  });

  test('after the agent closed the conversation, the next question opens a new one and gets its answer at once', async () => {
    await standin.assistant.nextAgentTurn({ kind: 'close' });
    await assistant.ask('¿Qué me recomiendas para atender mejor a mis clientes?');
    await expect(assistant.lastAnswer()).toContainText(agentOpening);
    await expect.poll(async () => (await standin.assistant.log()).sockets.at(-1)?.closedBy).toBe('agent');
    const before = await standin.assistant.log();

    const answered = await assistant.answers.count();
    await assistant.ask('¿Cómo organizo mejor los turnos de mis empleados?');
    // Without noticing the close, the widget would wait 30 s on the dead socket for nothing.
    await expect(assistant.answers).toHaveCount(answered + 1);
    await expect(assistant.lastAnswer()).toContainText(agentOpening);
    const after = await standin.assistant.log();
    expect(after.addresses).toHaveLength(before.addresses.length + 1);
    expect(after.sockets).toHaveLength(before.sockets.length + 1);
    expect(after.sockets.at(-1)).toMatchObject({ authorised: true, closedAt: null });
  });

  test("a tenant switch closes the agent's socket and starts the transcript over", async () => {
    const open = (await standin.assistant.log()).sockets.filter((socket) => socket.closedAt === null);
    expect(open).toHaveLength(1);
    await assistant.page.getByLabel('Empresa activa').selectOption({ label: otherTenant.name });

    await expect(assistant.messages).toHaveCount(1);
    await expect(assistant.messages.first()).toContainText(otherTenant.name);
    await expect
      .poll(async () => (await standin.assistant.log()).sockets.find((socket) => socket.id === open[0]!.id))
      .toMatchObject({ closedBy: 'client', closedAt: expect.any(String) });
  });
});

test('with the agent silent, the reserve answer shows once the browser clock passes 30 s', async ({ page, signedIn }) => {
  await standin.reset();
  await page.clock.install();
  await signedIn(demoOwner);
  const assistant = new AssistantWidget(page);
  // The first visit opens the panel by itself.
  await expect(assistant.panel).toBeVisible();
  await standin.assistant.nextAgentTurn({ kind: 'silent' });

  const { served } = await askCapturing(assistant, '¿Cómo van mis ventas?');
  await expect
    .poll(async () => (await standin.assistant.log()).messages.filter((message) => message.type === 'user_message').length)
    .toBe(1);
  await expect(assistant.panel.getByText('Revisando información segura…')).toBeVisible();
  await expect(assistant.answers).toHaveCount(1);

  await page.clock.fastForward('00:30');
  await expect(assistant.answers).toHaveCount(2);
  await expect(assistant.lastAnswer()).toContainText(served.answer);
});
