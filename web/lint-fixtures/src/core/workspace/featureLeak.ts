import { CustomerDialog } from '../../selling/index';

export const leak = CustomerDialog;
