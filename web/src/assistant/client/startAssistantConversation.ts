import { assistantClientTexts } from './assistantClientTexts';
import { consultTendralPosTool, type AssistantLookup } from './consultTendralPosTool';
import type { DisconnectionDetails, TextConversation } from './conversationLibrary';
import { conversationErrorText } from './conversationErrorText';

/** The two keys of the page context the agent may hear; the cash draft never goes to it. */
interface AssistantConversationContext {
  page_id: string;
  page_label: string;
}

export interface AssistantConversationInput {
  signedUrl: string;
  lookup: AssistantLookup;
  onMessage(text: string): void;
  onError(text: string): void;
  /** The socket closed without `end()`: the conversation is dead and must be dropped. */
  onDisconnect(message: string): void;
  pageContext?: AssistantConversationContext | null;
}

export interface AssistantConversation {
  send(text: string): void;
  updateContext(context: AssistantConversationContext): void;
  end(): Promise<void>;
}

// Always names the disconnection, so conversationErrorText turns it into the operator's text
// (a close reason such as quota_exceeded still wins, being checked first).
function disconnectMessage(details: Exclude<DisconnectionDetails, { reason: 'user' }>): string {
  if (details.reason === 'error') return `Conversation disconnected: ${details.message}`;
  const code = details.closeCode === undefined ? '' : ` (${details.closeCode}${details.closeReason ? ` ${details.closeReason}` : ''})`;
  return `Conversation disconnected by the agent${code}`;
}

function contextUpdate(context: AssistantConversationContext): string {
  return `${assistantClientTexts.contextPrefix}${JSON.stringify({ page_id: context.page_id, page_label: context.page_label })}.`;
}

/** Opens a text conversation with the agent at a signed address; the library is loaded on first use. */
export async function startAssistantConversation(input: AssistantConversationInput): Promise<AssistantConversation> {
  let endRequested = false;
  let opened = false;
  let lostMessage: string | null = null;

  // The library tells of a closed socket only here: without it a dead conversation would
  // swallow every later question.
  const onDisconnect = (details: DisconnectionDetails) => {
    if (endRequested || details.reason === 'user' || lostMessage !== null) return;
    lostMessage = disconnectMessage(details);
    if (opened) input.onDisconnect(lostMessage);
  };

  let session: TextConversation;
  try {
    const { Conversation } = await import('./conversationLibrary');
    session = await Conversation.startSession({
      signedUrl: input.signedUrl,
      connectionType: 'websocket',
      textOnly: true,
      clientTools: { consult_tendral_pos: consultTendralPosTool(input.lookup) },
      onMessage: ({ message, role }) => {
        const text = typeof message === 'string' ? message.trim() : '';
        if (endRequested || role !== 'agent' || !text) return;
        const errorText = conversationErrorText(text);
        if (errorText) input.onError(errorText);
        else input.onMessage(text);
      },
      onError: (message) => {
        if (!endRequested) input.onError(conversationErrorText(message) ?? assistantClientTexts.conversationFailed);
      },
      onDisconnect,
    });
  } catch (error) {
    throw new Error(conversationErrorText(error) ?? assistantClientTexts.conversationNotOpened);
  }
  if (lostMessage !== null) throw new Error(conversationErrorText(lostMessage) ?? assistantClientTexts.conversationNotOpened);
  opened = true;

  const conversation: AssistantConversation = {
    send(text) {
      if (lostMessage !== null) throw new Error(lostMessage);
      session.sendUserMessage(text);
    },
    updateContext(context) {
      if (lostMessage === null && !endRequested) session.sendContextualUpdate(contextUpdate(context));
    },
    async end() {
      endRequested = true;
      try {
        await session.endSession();
      } catch {
        // Ending a conversation whose socket already failed has nothing left to do.
      }
    },
  };
  if (input.pageContext) conversation.updateContext(input.pageContext);
  return conversation;
}
