import { taskLabel } from '../workspace/tasks';

export const menu = [taskLabel];
