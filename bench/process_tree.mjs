// The program's processes as /proc shows them: the benchmarks of the desktop window
// find the program among WebKitWebDriver's descendants, and its web engine's
// processes among its own.

import fs from 'node:fs';

function childrenOf(pid) {
  try {
    return fs.readdirSync(`/proc/${pid}/task`).flatMap((task) =>
      fs.readFileSync(`/proc/${pid}/task/${task}/children`, 'utf8').trim().split(/\s+/).filter(Boolean).map(Number));
  } catch {
    return [];
  }
}

// Every descendant of `rootPid`, nearest first.
export function descendantsOf(rootPid) {
  const found = [];
  const pending = childrenOf(rootPid);
  while (pending.length > 0) {
    const pid = pending.shift();
    found.push(pid);
    pending.push(...childrenOf(pid));
  }
  return found;
}

export function executableOf(pid) {
  try {
    return fs.readlinkSync(`/proc/${pid}/exe`);
  } catch {
    return null; // gone already, or not ours to read
  }
}

// The program's process among the driver's descendants, by its executable: the program of
// an earlier launch, still ending, is no longer the driver's.
export function findProgramProcess(rootPid, executable) {
  return descendantsOf(rootPid).find((pid) => executableOf(pid) === executable) ?? null;
}
