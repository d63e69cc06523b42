import { conversationErrorText, type AssistantAnswer, type AssistantConversation } from '../client';
import type { FlowSession } from './FlowSession';
import { flowTexts } from './flowTexts';
import type { ConversationPage } from './flowServices';

/** What the agent's conversation hands back to the answers under way. */
export interface ConversationEvents {
  lookUp(question: string): Promise<AssistantAnswer>;
  agentAnswered(text: string, generation: number): void;
  agentFailed(text: string, generation: number): void;
}

// The agent's conversation: opened on the first question that needs it (once, however many ask
// while it opens), kept while its socket lives, told about the page the widget is on, and ended
// with its generation. A conversation of an ended generation says nothing more.
export class ConversationKeeper {
  private conversation: AssistantConversation | null = null;
  private opening: Promise<AssistantConversation> | null = null;
  private page: string | null = null;

  constructor(
    private readonly session: FlowSession,
    private readonly events: ConversationEvents,
  ) {}

  /** Tells a running conversation about a new page (only its id and label reach the agent). */
  pageChanged(): void {
    const page = this.conversationPage();
    const pageKey = page ? JSON.stringify(page) : null;
    if (pageKey === this.page) return;
    this.page = pageKey;
    if (this.conversation && page) this.conversation.updateContext(page);
  }

  /** The running conversation, or the one being opened, or a new one. */
  open(generation: number): Promise<AssistantConversation> {
    if (this.conversation) return Promise.resolve(this.conversation);
    if (this.opening) return this.opening;
    const opening = this.start(generation).finally(() => {
      if (this.opening === opening) this.opening = null;
    });
    this.opening = opening;
    return opening;
  }

  end(): void {
    if (this.conversation) void this.conversation.end();
    this.conversation = null;
    this.opening = null;
    this.page = null;
  }

  private async start(generation: number): Promise<AssistantConversation> {
    const { services } = this.session.environment;
    const signedUrl = await services.requestConversationUrl(this.session.surroundings().tenantId);
    if (!this.session.isCurrent(generation)) throw new Error(flowTexts.tenantChangedWhileOpening);
    const page = this.conversationPage();
    let opened: AssistantConversation | null = null;
    const current = () => opened !== null && opened === this.conversation && this.session.isCurrent(generation);
    opened = await services.startAssistantConversation({
      signedUrl,
      lookup: this.events.lookUp,
      pageContext: page,
      onMessage: (text) => {
        if (current()) this.events.agentAnswered(text, generation);
      },
      onError: (text) => {
        if (current()) this.events.agentFailed(text, generation);
      },
      onDisconnect: (message) => {
        if (!current()) return;
        // The socket is gone: the next question opens a new conversation with a new address.
        this.conversation = null;
        this.events.agentFailed(conversationErrorText(message) ?? (message || flowTexts.answerFailed), generation);
      },
    });
    if (!this.session.isCurrent(generation)) {
      void opened.end();
      throw new Error(flowTexts.tenantChangedWhileOpening);
    }
    this.conversation = opened;
    this.catchUpPage(page ? JSON.stringify(page) : null);
    return opened;
  }

  /** A conversation that opened on one page while the widget moved to another hears the new one. */
  private catchUpPage(openedOn: string | null): void {
    this.page = openedOn;
    this.pageChanged();
  }

  private conversationPage(): ConversationPage | null {
    const page = this.session.surroundings().pageContext;
    return page ? { page_id: page.page_id, page_label: page.page_label } : null;
  }
}
