import { useState } from 'react';
import { readGoalText, storeGoalText } from './monthlyGoal';

/** The goal text kept under `key`; read again whenever the key changes, stored at every keystroke. */
export function useMonthlyGoal(key: string): [string, (text: string) => void] {
  const [goal, setGoal] = useState(() => ({ key, text: readGoalText(key) }));
  // Another tenant, branch or month: its own stored text replaces the previous one.
  const text = goal.key === key ? goal.text : readGoalText(key);
  if (goal.key !== key) setGoal({ key, text });
  const write = (typed: string) => {
    storeGoalText(key, typed);
    setGoal({ key, text: typed });
  };
  return [text, write];
}
