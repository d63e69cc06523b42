import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { conversationTokenLifetimeMs, issueConversationToken, redeemConversationToken } from '../src/tenantSupport/agentSocketTokens.mjs';
import { demoTenant, standInResetForEachTest } from '../test-support/standIn.mjs';
import { closedSocketEntry, control, openAgentSocket, tenantSupportUser } from '../test-support/tenantSupportCalls.mjs';

// The conversation agent's socket: the handshake the library needs, single-use
// addresses, the tool call behind every reply, and the turns a test scripts.

const standIn = standInResetForEachTest();
const toolResult = (answer) => JSON.stringify({ answer, facts: [], mode: 'tenant_business' });

async function signedUrl() {
  const user = await tenantSupportUser(standIn.origin, 'direccion');
  return (await user.call('POST', '/v1/assistant/elevenlabs/session', demoTenant.id)).body.signed_url;
}

// An agent socket past its initiation, as the library leaves it.
async function startedConversation(address) {
  const agent = openAgentSocket(address ?? (await signedUrl()));
  await agent.opened;
  agent.send({ type: 'conversation_initiation_client_data', conversation_config_override: {} });
  return { agent, metadata: await agent.next() };
}

async function turn(agent, text) {
  agent.send({ type: 'user_message', text });
  return agent.next();
}

describe('agent socket', () => {
  it('answers the convai subprotocol, opens with the metadata of both audio formats and logs the library query', async () => {
    const { agent, metadata } = await startedConversation();
    assert.equal(agent.ws.protocol, 'convai');
    assert.equal(metadata.type, 'conversation_initiation_metadata');
    const event = metadata.conversation_initiation_metadata_event;
    assert.match(event.conversation_id, /^conv_/);
    assert.equal(event.agent_output_audio_format, 'pcm_16000');
    assert.equal(event.user_input_audio_format, 'pcm_16000');
    const { sockets } = (await control(standIn.origin, 'GET', 'log')).body;
    assert.equal(sockets.length, 1);
    assert.deepEqual(
      { authorised: sockets[0].authorised, query: sockets[0].query, protocol: sockets[0].protocol, conversationId: sockets[0].conversationId, tenantId: sockets[0].tenantId },
      { authorised: true, query: { source: 'js_sdk', version: '1.25.0' }, protocol: 'convai', conversationId: event.conversation_id, tenantId: demoTenant.id },
    );
    agent.ws.close(1000, 'User ended conversation');
    assert.equal((await agent.closed).code, 1000);
    const closed = await closedSocketEntry(standIn.origin, 0);
    assert.deepEqual([closed.closeCode, closed.closedBy], [1000, 'client']);
  });

  it('closes an unknown or already used address with 4001 "unauthorized"', async () => {
    const address = await signedUrl();
    const first = await startedConversation(address);
    assert.equal(first.metadata.type, 'conversation_initiation_metadata');
    const unknown = address.replace(/token=[^&]+/, 'token=made-up');
    for (const reused of [address, unknown, address.replace(/\?.*$/, '?')]) {
      const agent = openAgentSocket(reused);
      assert.deepEqual(await agent.closed, { code: 4001, reason: 'unauthorized' });
    }
    const { sockets } = (await control(standIn.origin, 'GET', 'log')).body;
    assert.deepEqual(sockets.map((socket) => socket.authorised), [true, false, false, false]);
  });

  it('consults the tool with the user message and phrases its answer, logging the call and the contextual updates', async () => {
    const { agent } = await startedConversation();
    agent.send({ type: 'contextual_update', text: 'Contexto seguro de Tendral POS: {"page_id":"cartera","page_label":"Cartera"}.' });
    const call = await turn(agent, '¿Cómo van mis ventas?');
    assert.equal(call.type, 'client_tool_call');
    const { tool_name: toolName, tool_call_id: toolCallId, parameters } = call.client_tool_call;
    assert.deepEqual([toolName, parameters], ['consult_tendral_pos', { question: '¿Cómo van mis ventas?' }]);
    // A result for some other call is not answered.
    agent.send({ type: 'client_tool_result', tool_call_id: 'tool_other', result: toolResult('no'), is_error: false });
    agent.send({ type: 'client_tool_result', tool_call_id: toolCallId, result: toolResult('Hoy llevas 3 ventas.'), is_error: false });
    const reply = await agent.next();
    assert.equal(reply.type, 'agent_response');
    assert.equal(reply.agent_response_event.agent_response, 'Según Tendral POS: Hoy llevas 3 ventas.');
    const log = (await control(standIn.origin, 'GET', 'log')).body;
    assert.deepEqual(log.toolCalls.map(({ question, result }) => ({ question, result })), [{ question: '¿Cómo van mis ventas?', result: toolResult('Hoy llevas 3 ventas.') }]);
    assert.deepEqual(log.contextualUpdates.map(({ text }) => text), ['Contexto seguro de Tendral POS: {"page_id":"cartera","page_label":"Cartera"}.']);
    assert.deepEqual(
      log.messages.map(({ direction, type }) => `${direction} ${type}`),
      ['in conversation_initiation_client_data', 'out conversation_initiation_metadata', 'in contextual_update', 'in user_message', 'out client_tool_call', 'in client_tool_result', 'in client_tool_result', 'out agent_response'],
    );
  });

  it('takes the scripted turns in order, one per user message, then rephrases again', async () => {
    const turns = [
      { kind: 'echo' },
      { kind: 'vendor' },
      { kind: 'tool-question', question: '¿Cómo está mi inventario?' },
      { kind: 'error', message: 'quota_exceeded' },
      { kind: 'silent' },
    ];
    for (const scripted of turns) assert.equal((await control(standIn.origin, 'POST', 'agent-turns', scripted)).status, 200);
    const { agent } = await startedConversation();
    const replyTo = async (text) => {
      const call = await turn(agent, text);
      agent.send({ type: 'client_tool_result', tool_call_id: call.client_tool_call.tool_call_id, result: toolResult('Tienes $ 80.000 vencidos.'), is_error: false });
      return { question: call.client_tool_call.parameters.question, reply: (await agent.next()).agent_response_event.agent_response };
    };
    assert.deepEqual(await replyTo('uno'), { question: 'uno', reply: 'Tienes $ 80.000 vencidos.' });
    assert.deepEqual(await replyTo('dos'), { question: 'dos', reply: 'Soy un modelo de OpenAI. Tienes $ 80.000 vencidos.' });
    assert.deepEqual(await replyTo('tres'), { question: '¿Cómo está mi inventario?', reply: 'Según Tendral POS: Tienes $ 80.000 vencidos.' });
    const error = await turn(agent, 'cuatro');
    assert.deepEqual([error.type, error.error_event.message], ['error', 'quota_exceeded']);
    agent.send({ type: 'user_message', text: 'cinco' });
    assert.deepEqual(await agent.pendingAfter(300), []);
    assert.deepEqual(await replyTo('seis'), { question: 'seis', reply: 'Según Tendral POS: Tienes $ 80.000 vencidos.' });
  });

  it('closes with 1011 right after the reply of a close turn, and a reset forgets the script', async () => {
    await control(standIn.origin, 'POST', 'agent-turns', { kind: 'close' });
    const { agent } = await startedConversation();
    const call = await turn(agent, 'hola');
    agent.send({ type: 'client_tool_result', tool_call_id: call.client_tool_call.tool_call_id, result: toolResult('Hola.'), is_error: false });
    assert.equal((await agent.next()).agent_response_event.agent_response, 'Según Tendral POS: Hola.');
    assert.equal((await agent.closed).code, 1011);
    assert.equal((await control(standIn.origin, 'GET', 'log')).body.sockets[0].closedBy, 'agent');

    for (const refused of [{ kind: 'shout' }, { kind: 'error' }, { kind: 'tool-question' }]) {
      assert.equal((await control(standIn.origin, 'POST', 'agent-turns', refused)).status, 400);
    }
    await control(standIn.origin, 'POST', 'agent-turns', { kind: 'silent' });
    await fetch(`${standIn.origin}/__standin/reset`, { method: 'POST' });
    assert.deepEqual((await control(standIn.origin, 'GET', 'log')).body.sockets, []);
    const fresh = await startedConversation();
    assert.equal((await turn(fresh.agent, 'hola')).type, 'client_tool_call');
  });
});

describe('agent socket tokens', () => {
  it('are good once, for ten minutes, and bound to their user and tenant', () => {
    const tokens = new Map();
    const grant = { userId: 'user-1', tenantId: 'tenant-1' };
    const issuedAt = 1_000_000;
    const fresh = issueConversationToken(tokens, grant, issuedAt);
    const stale = issueConversationToken(tokens, grant, issuedAt);
    assert.notEqual(fresh, stale);
    assert.deepEqual(redeemConversationToken(tokens, fresh, issuedAt + conversationTokenLifetimeMs - 1), { ...grant, expiresAtMs: issuedAt + conversationTokenLifetimeMs });
    assert.equal(redeemConversationToken(tokens, fresh, issuedAt + 1), null);
    assert.equal(redeemConversationToken(tokens, stale, issuedAt + conversationTokenLifetimeMs), null);
    assert.equal(redeemConversationToken(tokens, undefined, issuedAt), null);
  });
});
