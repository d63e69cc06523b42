// The conversation library is large and only some questions need it: this module is its only
// door, imported dynamically, so the bundler gives it a chunk of its own.
export { Conversation } from '@elevenlabs/client';
export type { DisconnectionDetails, TextConversation } from '@elevenlabs/client';
