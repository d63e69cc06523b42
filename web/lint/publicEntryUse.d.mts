export function publicEntryProblems(srcRoot: string): string[];
