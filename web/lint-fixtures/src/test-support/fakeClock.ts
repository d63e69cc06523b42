export const fakeNow = 0;
