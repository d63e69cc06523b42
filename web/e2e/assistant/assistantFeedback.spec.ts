import { expect, test } from '../support/signedIn';
import { demoTenantId, demoUser, standin } from '../support/standin';
import { shareAssistantPage, type AssistantWidget } from './assistantWidget';

// Ratings and problem reports of the demo operator: each click stores exactly one feedback at
// the stand-in, with the page it came from.

test.describe.configure({ mode: 'serial' });

let assistant: AssistantWidget;
shareAssistantPage(demoUser, (shared) => (assistant = shared));

/** The task id of the tab in front, which feedback names as its page. */
async function activeTask(): Promise<string> {
  const classes = (await assistant.page.locator('.workspace-panel:not([hidden])').getAttribute('class')) ?? '';
  const taskClass = classes.split(/\s+/).find((name) => name.startsWith('workspace-panel-'));
  return taskClass?.slice('workspace-panel-'.length) ?? '';
}

test('a thumbs-up rates the answer once and stores one helpful feedback', async () => {
  await assistant.open();
  await expect(assistant.thumbsUp(assistant.messages.first())).toHaveCount(0);
  await assistant.panel.getByRole('button', { name: '¿Cuánta cartera vencida tengo?' }).click();
  const answer = assistant.lastAnswer();
  await expect(assistant.thumbsUp(answer)).toBeEnabled();
  await assistant.thumbsUp(answer).click();

  await expect(assistant.panel.getByText('Gracias. Tu calificación quedó registrada.')).toBeVisible();
  await expect(assistant.thumbsUp(answer)).toBeDisabled();
  await expect(assistant.thumbsDown(answer)).toBeDisabled();
  const feedback = await standin.assistant.feedback(demoTenantId);
  expect(feedback).toEqual([expect.objectContaining({ kind: 'helpful', page: await activeTask(), correlation_id: null })]);
  expect(feedback[0]!.module).toEqual(expect.stringMatching(/\S/));
});

test('a thumbs-down opens the report form, and one sent report shows the code of its stored incident', async () => {
  const answer = await assistant.answerTo('¿Cómo van mis ventas?');
  await assistant.thumbsDown(answer).click();
  const form = assistant.panel.getByRole('form', { name: '¿Qué faltó en la respuesta?' });
  await expect(form).toBeVisible();
  await expect(assistant.thumbsDown(answer)).toBeEnabled();

  const send = form.getByRole('button', { name: 'Enviar reporte' });
  const description = form.getByLabel('Cuéntanos brevemente qué ocurrió');
  await expect(description).toBeFocused();
  await description.fill('  ok');
  await expect(send).toBeDisabled();
  await description.fill('  No mostró las cifras de hoy.  ');
  const everyone = form.getByRole('group', { name: 'Alcance del problema' }).getByRole('button', { name: 'Puede afectar a todos' });
  await everyone.click();
  await expect(everyone).toHaveAttribute('aria-pressed', 'true');
  await send.dblclick();

  await expect(assistant.panel.getByText(/^Listo\. Registré el problema para revisión y corrección\. Código: \S{8}\.$/)).toBeVisible();
  const feedback = await standin.assistant.feedback(demoTenantId);
  expect(feedback).toHaveLength(2);
  const report = feedback[1]!;
  expect(report).toMatchObject({ kind: 'not_helpful', scope: 'product_general', description: 'No mostró las cifras de hoy.', page: await activeTask() });
  await expect(assistant.panel.getByText(`Código: ${report.incident_id!.slice(0, 8)}.`)).toBeVisible();
  await expect(form).toBeHidden();
  await expect(assistant.thumbsDown(answer)).toBeDisabled();
});
