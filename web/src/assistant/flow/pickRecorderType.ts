// The recording types in the order we want them; the service reads each of these containers.
const preferredRecorderTypes = ['audio/webm;codecs=opus', 'audio/webm', 'audio/mp4', 'audio/ogg;codecs=opus'] as const;

export interface RecorderTypeSupport {
  isTypeSupported?: (type: string) => boolean;
}

/** The first type the browser records; none when it cannot tell or knows none, so the recorder keeps its default. */
export function pickRecorderType(recorder: RecorderTypeSupport): string | undefined {
  if (typeof recorder.isTypeSupported !== 'function') return undefined;
  return preferredRecorderTypes.find((type) => recorder.isTypeSupported?.(type));
}
