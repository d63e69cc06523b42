import { configure } from '@testing-library/dom';

// A wait for the screen to settle passes as soon as it does; the longer bound only keeps a
// loaded two-core runner's slower lazy imports and timers from failing it.
configure({ asyncUtilTimeout: 5_000 });
