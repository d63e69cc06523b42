import { formatPesos } from '../money/formatPesos';

export const taskLabel = formatPesos(0);
