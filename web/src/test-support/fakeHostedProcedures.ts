// The procedures of a fake hosted client, as supabase-js's `rpc` reaches them: every call is
// recorded, a known name answers through its handler, and any other name answers as the hosted
// service does for a procedure it does not have.
export type HostedError = { message: string; code: string };
export type HostedAnswer = { data: unknown; error: HostedError | null };
export type ProcedureArgs = Record<string, unknown>;
export type ProcedureCall = { name: string; args: ProcedureArgs };
type Procedure = (args: ProcedureArgs) => HostedAnswer | Promise<HostedAnswer>;

export function fakeHostedProcedures(calls: Array<{ name: string; args?: ProcedureArgs }>, procedures: Record<string, Procedure>) {
  return async function rpc(name: string, args: ProcedureArgs): Promise<HostedAnswer> {
    calls.push({ name, args });
    const procedure = procedures[name];
    return procedure ? procedure(args) : { data: null, error: { message: `No existe ${name}.`, code: 'PGRST202' } };
  };
}

/** A procedure's own refusal, raised with this message. */
export function refusedWith(message: string): HostedAnswer {
  return { data: null, error: { message, code: 'P0001' } };
}

/** What the client reads when the server applied a call but the connection dropped its answer. */
export const droppedAnswer: HostedAnswer = { data: null, error: { message: 'Failed to fetch', code: '' } };

/** The server's rule for a repeated request id: it must carry the content it was first stored with. */
export function reusedWithOtherContent<Key extends string>(
  first: Partial<Record<Key, unknown>> | undefined,
  repeated: Partial<Record<Key, unknown>>,
  contentKeys: readonly Key[],
): boolean {
  return first !== undefined && contentKeys.some((key) => first[key] !== repeated[key]);
}
