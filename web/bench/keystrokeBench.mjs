// What the benchmarks of a search share: a keystroke timed in the page, from its keydown to the
// frame after a text it changes, in Chromium through Playwright and in the window through WebDriver.
/* global window, document, requestAnimationFrame, MutationObserver -- the watch runs in the page. */

// In the page: from the next keydown to the frame after the text of `selector` changed, as `window.__keystroke`.
function watchNextKeystroke(selector) {
  const shown = document.querySelector(selector);
  const before = shown.textContent;
  window.__keystroke = new Promise((resolve, reject) => {
    let pressedAt;
    document.addEventListener('keydown', () => (pressedAt = performance.now()), { capture: true, once: true });
    const observer = new MutationObserver(() => {
      if (shown.textContent === before || pressedAt === undefined) return;
      observer.disconnect();
      requestAnimationFrame(() => resolve(performance.now() - pressedAt));
    });
    observer.observe(shown, { childList: true, characterData: true, subtree: true });
    setTimeout(() => reject(new Error(`"${selector}" stayed "${before}"`)), 10_000);
  });
}

/** A key pressed in a Playwright page, timed until the text of `selector` changes. */
export const pressInChromium = (page, selector) => async (key) => {
  await page.evaluate(watchNextKeystroke, selector);
  await page.keyboard.press(key);
  return page.evaluate(() => window.__keystroke);
};

/** A key typed into `field` of a window session, timed until the text of `selector` changes. */
export const pressInWindow = (page, field, selector) => async (key) => {
  await page.run(`(${watchNextKeystroke.toString()})(arguments[0]);`, selector);
  await field.type(key === 'Backspace' ? '\uE003' : key);
  return page.run('return window.__keystroke;');
};

/** `count` keystrokes timed by `press`, sorted: each of the letters in turn, each undone by Backspace, so every one changes what is shown. */
export async function keystrokeTimes(letters, count, press) {
  const times = [];
  for (let at = 0; times.length < count; at += 1) {
    times.push(await press(letters[at % letters.length]));
    times.push(await press('Backspace'));
  }
  return times.sort((a, b) => a - b);
}
