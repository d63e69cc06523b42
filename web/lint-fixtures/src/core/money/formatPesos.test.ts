import { fakeNow } from '../../test-support/fakeClock';
import { formatPesos } from './formatPesos';

export const checked = formatPesos(fakeNow);
