import { fakeNow } from '../../test-support/fakeClock';

export const now = fakeNow;
