import { screen } from '@testing-library/react';

vi.mock('./core/api/hostedSettings', async (original) => ({
  ...(await original<typeof import('./core/api/hostedSettings')>()),
  hostedServiceConfigured: () => true,
}));

describe('the entry script', () => {
  afterEach(() => vi.useRealTimers());

  // What React's scheduler would render later comes after the engine's first
  // frame, which is then drawn empty; with the timers stopped only what the
  // module drew before returning is there.
  it('has drawn the sign-in when it returns', async () => {
    vi.useFakeTimers();
    // The entry renders as in the page, not inside the testing library's act().
    vi.stubGlobal('IS_REACT_ACT_ENVIRONMENT', false);
    document.body.innerHTML = '<div id="root"></div>';
    await import('./main');
    screen.getByRole('heading', { name: 'Abre tu caja' });
  });
});
