// What the tenant-support stand-in holds between calls, made afresh at start
// and on every reset: the agent socket's tokens, the scripted agent turns and
// transcripts, the stored feedback per tenant and the log the tests read.

const defaultTranscript = '¿Cómo van mis ventas?';

export function createAssistantState() {
  return {
    tokens: new Map(),
    turns: [],
    transcripts: [],
    feedback: new Map(),
    nextSocketId: 1,
    log: {
      addresses: [],
      questions: [],
      sockets: [],
      messages: [],
      toolCalls: [],
      contextualUpdates: [],
      transcriptions: [],
      speech: [],
    },
  };
}

export const nextTranscript = (state) => state.transcripts.shift() ?? defaultTranscript;
