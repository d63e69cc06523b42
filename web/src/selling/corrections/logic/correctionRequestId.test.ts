import { nextRequestId, type RequestIdEvent } from './correctionRequestId';

describe('the request id of a correction', () => {
  let made = 0;
  const makeId = () => `id-${(made += 1)}`;
  const run = (events: RequestIdEvent[]) => {
    made = 0;
    const sent: (string | null)[] = [];
    let current: string | null = null;
    for (const event of events) {
      current = nextRequestId(current, event, makeId);
      if (event === 'attempt') sent.push(current);
    }
    return sent;
  };

  it.each<[string, RequestIdEvent[], string[]]>([
    ['a retry after a failed save carries the same id', ['attempt', 'failed', 'attempt', 'failed', 'attempt'], ['id-1', 'id-1', 'id-1']],
    ['a change after a failure (the note, say) makes a new id', ['attempt', 'failed', 'changed', 'attempt'], ['id-1', 'id-2']],
    ['a change before the first attempt costs nothing', ['changed', 'changed', 'attempt'], ['id-1']],
    ['a success drops the id for the next correction', ['attempt', 'saved', 'attempt'], ['id-1', 'id-2']],
  ])('%s', (_case, events, sent) => {
    expect(run(events)).toEqual(sent);
  });
});
