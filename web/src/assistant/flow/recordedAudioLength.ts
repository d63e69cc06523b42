/**
 * Chromium's MediaRecorder writes WebM without a length, so a recorded note reports the duration
 * Infinity and its player reads "0:00" until the media has been read to the end once. Seeking far
 * past the end makes the browser find the real length; the player is then put back at the start.
 * Remove when Chromium writes the duration into recorded WebM (crbug.com/642012).
 */
export function revealRecordedLength(audio: HTMLAudioElement): void {
  if (Number.isFinite(audio.duration)) return;
  const rewind = () => {
    if (!Number.isFinite(audio.duration)) return;
    audio.removeEventListener('durationchange', rewind);
    audio.currentTime = 0;
  };
  audio.addEventListener('durationchange', rewind);
  audio.currentTime = Number.MAX_SAFE_INTEGER;
}
