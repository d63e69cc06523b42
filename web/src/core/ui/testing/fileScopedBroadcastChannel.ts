// Test files run side by side in worker threads of one process, and Node's BroadcastChannel
// reaches every thread of it: without a name of its own, one file's data-change announcements
// would reload the pages another file is typing into. Channels opened within a file still meet.
// It can go if the files stop sharing a process, as in vitest's forks pool.
const fileScope = crypto.randomUUID();
const ProcessBroadcastChannel = globalThis.BroadcastChannel;

class FileScopedBroadcastChannel extends ProcessBroadcastChannel {
  constructor(name: string) {
    super(`${fileScope}:${name}`);
  }
}

globalThis.BroadcastChannel = FileScopedBroadcastChannel;
