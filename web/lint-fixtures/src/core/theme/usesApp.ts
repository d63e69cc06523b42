import { pageTable } from '../../app/pageTable';

export const fromApp = pageTable;
