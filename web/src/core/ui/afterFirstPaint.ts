// A hidden page draws no frame, so a timer stands in for the frame there.
const hiddenPageDelayMs = 500;

/**
 * Runs `work` once the page has drawn its first frame, so that what start-up
 * can leave for later does not hold back what the operator sees first.
 */
export function afterFirstPaint(work: () => void): void {
  let done = false;
  const once = () => {
    if (done) return;
    done = true;
    work();
  };
  requestAnimationFrame(() => setTimeout(once, 0));
  setTimeout(once, hiddenPageDelayMs);
}
