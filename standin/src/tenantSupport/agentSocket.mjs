import { randomUUID } from 'node:crypto';
import { WebSocketServer } from 'ws';
import { agentReply, defaultAgentTurn } from './agentTurns.mjs';
import { redeemConversationToken } from './agentSocketTokens.mjs';

// The conversation agent's socket on the tenant-support listener, speaking the
// text-only part of the conversation library's protocol: the library asks for
// the "convai" subprotocol, opens with its initiation data and waits for the
// conversation's metadata; a user message makes the agent consult the client
// tool, and the tool's result becomes the agent's reply.

export const agentSocketPath = '/v1/convai/conversation';
const protocol = 'convai';
const unauthorisedCode = 4001;
const agentFailureCode = 1011;

function conversationOf(ws, url, state) {
  const grant = redeemConversationToken(state.tokens, url.searchParams.get('token'));
  const entry = {
    id: state.nextSocketId++,
    conversationId: null,
    userId: grant?.userId ?? null,
    tenantId: grant?.tenantId ?? null,
    authorised: grant !== null,
    query: { source: url.searchParams.get('source'), version: url.searchParams.get('version') },
    protocol: ws.protocol,
    openedAt: new Date().toISOString(),
    closedAt: null,
    closeCode: null,
    closedBy: null,
  };
  state.log.sockets.push(entry);
  return entry;
}

function runConversation(ws, url, state) {
  const socket = conversationOf(ws, url, state);
  const pending = new Map();
  let eventId = 0;
  const closeByAgent = (code, reason) => {
    socket.closedBy ??= 'agent';
    ws.close(code, reason);
  };
  const send = (type, fields) => {
    const message = { type, ...fields };
    state.log.messages.push({ socketId: socket.id, direction: 'out', type, body: message, at: new Date().toISOString() });
    ws.send(JSON.stringify(message));
  };
  ws.on('close', (code) => {
    socket.closedAt = new Date().toISOString();
    socket.closeCode = code;
    socket.closedBy ??= 'client';
  });
  // A broken frame ends the socket; the stand-in goes on.
  ws.on('error', () => {});
  if (!socket.authorised) return closeByAgent(unauthorisedCode, 'unauthorized');

  const onUserMessage = (text) => {
    const turn = state.turns.shift() ?? defaultAgentTurn;
    if (turn.kind === 'silent') return;
    if (turn.kind === 'error') return send('error', { error_event: { error_type: 'server_error', message: turn.message } });
    const question = turn.kind === 'tool-question' ? turn.question : text;
    const call = { socketId: socket.id, toolCallId: `tool_${randomUUID()}`, question, result: null };
    state.log.toolCalls.push(call);
    pending.set(call.toolCallId, { turn, call });
    send('client_tool_call', { client_tool_call: { tool_name: 'consult_tendral_pos', tool_call_id: call.toolCallId, parameters: { question }, expects_response: true } });
  };
  const onToolResult = (message) => {
    const waiting = pending.get(message.tool_call_id);
    if (!waiting) return;
    pending.delete(message.tool_call_id);
    waiting.call.result = message.result ?? null;
    eventId += 1;
    send('agent_response', { agent_response_event: { agent_response: agentReply(waiting.turn, message.result), event_id: eventId } });
    if (waiting.turn.kind === 'close') closeByAgent(agentFailureCode, 'connection closed by the agent');
  };

  ws.on('message', (data) => {
    let message;
    try {
      message = JSON.parse(data.toString('utf8'));
    } catch {
      return;
    }
    state.log.messages.push({ socketId: socket.id, direction: 'in', type: message?.type ?? null, body: message, at: new Date().toISOString() });
    switch (message?.type) {
      case 'conversation_initiation_client_data':
        socket.conversationId = `conv_${randomUUID()}`;
        // The library reads both formats even in a text-only conversation.
        return send('conversation_initiation_metadata', {
          conversation_initiation_metadata_event: {
            conversation_id: socket.conversationId,
            agent_output_audio_format: 'pcm_16000',
            user_input_audio_format: 'pcm_16000',
          },
        });
      case 'user_message':
        return onUserMessage(typeof message.text === 'string' ? message.text : '');
      case 'client_tool_result':
        return onToolResult(message);
      case 'contextual_update':
        state.log.contextualUpdates.push({ socketId: socket.id, text: message.text ?? null });
        return undefined;
      default:
        return undefined;
    }
  });
}

// Serves the agent's socket on a listener; `currentState(req)` answers the state
// held now for the caller of the upgrade (a reset makes a new one). Answers a
// function that ends every socket.
export function attachAgentSocket(server, currentState) {
  const sockets = new WebSocketServer({ noServer: true, handleProtocols: (offered) => (offered.has(protocol) ? protocol : false) });
  server.on('upgrade', (req, socket, head) => {
    const url = new URL(req.url ?? '/', 'http://127.0.0.1');
    if (url.pathname !== agentSocketPath) {
      socket.end('HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n');
      return;
    }
    sockets.handleUpgrade(req, socket, head, (ws) => runConversation(ws, url, currentState(req)));
  });
  return () => {
    for (const ws of sockets.clients) ws.terminate();
  };
}
