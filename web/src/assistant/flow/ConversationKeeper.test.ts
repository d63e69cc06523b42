import { beforeEach, describe, expect, it, vi } from 'vitest';
import { ConversationKeeper } from './ConversationKeeper';
import { flowTexts } from './flowTexts';
import { answerOf, fakeSession, settle, type FakeConversation } from './flowTestHarness.testing';

const cashPage = { tenantId: 'tenant-1', module: null, pageContext: { page_id: 'cuadre-caja', page_label: 'Cuadre de caja' } };

function keeper() {
  const fakes = fakeSession();
  const events = { lookUp: vi.fn(async () => answerOf({})), agentAnswered: vi.fn(), agentFailed: vi.fn() };
  return { ...fakes, events, keeper: new ConversationKeeper(fakes.session, events) };
}

describe('the conversation', () => {
  it('opens once however many ask while it opens, and stays open', async () => {
    const { keeper: conversations, services } = keeper();
    const [first, second] = await Promise.all([conversations.open(0), conversations.open(0)]);
    expect(second).toBe(first);
    expect(await conversations.open(0)).toBe(first);
    expect(services.requestConversationUrl).toHaveBeenCalledTimes(1);
  });

  it.each<[string, (conversation: FakeConversation) => void, unknown[][], unknown[][]]>([
    ["the agent's text", (conversation) => conversation.agentSays('Hoy vendiste bien.'), [['Hoy vendiste bien.', 0]], []],
    ["the agent's error", (conversation) => conversation.agentFails('Sin respuesta.'), [], [['Sin respuesta.', 0]]],
    ['a socket closed without a reason', (conversation) => conversation.socketCloses(''), [], [[flowTexts.answerFailed, 0]]],
  ])('hands on %s with its generation', async (_case, happen, answered, failed) => {
    const { keeper: conversations, conversations: opened, events } = keeper();
    await conversations.open(0);
    happen(opened[0]!);
    expect(events.agentAnswered.mock.calls).toEqual(answered);
    expect(events.agentFailed.mock.calls).toEqual(failed);
  });

  it('says nothing more once its generation ended, and a closed socket is opened anew', async () => {
    const { keeper: conversations, conversations: opened, session, events } = keeper();
    await conversations.open(0);
    opened[0]!.socketCloses('');
    const next = await conversations.open(0);
    expect(next).toBe(opened[1]);
    session.endGeneration();
    opened[1]!.agentSays('Tarde.');
    expect(events.agentAnswered).not.toHaveBeenCalled();
  });

  it.each<[string, (fakes: ReturnType<typeof keeper>) => void, number]>([
    [
      'asking for its address',
      ({ services, session }) =>
        services.requestConversationUrl.mockImplementationOnce(async () => {
          session.endGeneration();
          return 'ws://agent/late';
        }),
      0,
    ],
    [
      'opening its socket',
      ({ services, session }) => {
        const start = services.startAssistantConversation.getMockImplementation()!;
        services.startAssistantConversation.mockImplementationOnce(async (input) => {
          const conversation = await start(input);
          session.endGeneration();
          return conversation;
        });
      },
      1,
    ],
  ])('a generation that ends while %s fails the opening and ends what opened', async (_case, endGenerationDuringStep, openedCount) => {
    const fakes = keeper();
    endGenerationDuringStep(fakes);
    await expect(fakes.keeper.open(0)).rejects.toThrow(flowTexts.tenantChangedWhileOpening);
    await settle();
    expect(fakes.conversations.map((conversation) => conversation.ended)).toEqual(Array(openedCount).fill(true));
  });

  let moveWhileOpening = () => {};
  beforeEach(() => {
    moveWhileOpening = () => {};
  });

  it.each<[string, (session: ReturnType<typeof keeper>['session'], conversations: ConversationKeeper) => Promise<unknown>, string[]]>([
    [
      'a new page once, however often it is told',
      async (session, conversations) => {
        await conversations.open(0);
        session.setSurroundings(cashPage);
        conversations.pageChanged();
        conversations.pageChanged();
      },
      ['cuadre-caja'],
    ],
    [
      'nothing of the page it opened on',
      async (_session, conversations) => {
        conversations.pageChanged();
        await conversations.open(0);
        conversations.pageChanged();
      },
      [],
    ],
    [
      'a page reached while it opened',
      async (session, conversations) => {
        moveWhileOpening = () => session.setSurroundings(cashPage);
        await conversations.open(0);
      },
      ['cuadre-caja'],
    ],
  ])('hears %s', async (_case, act, pagesHeard) => {
    const { keeper: conversations, conversations: opened, session, services } = keeper();
    const start = services.startAssistantConversation.getMockImplementation()!;
    services.startAssistantConversation.mockImplementation(async (input) => {
      moveWhileOpening();
      return start(input);
    });
    await act(session, conversations);
    expect(opened[0]!.contexts.map((context) => context.page_id)).toEqual(pagesHeard);
  });
});
