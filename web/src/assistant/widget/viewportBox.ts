// The part of the window the widget may stand in. The visual viewport, where the browser has
// one, excludes a pinch zoom's off-screen area and an on-screen keyboard.

export interface ViewportBox {
  width: number;
  height: number;
  left: number;
  top: number;
  /** The window's inner width: what decides the compact layout, whatever the zoom. */
  layoutWidth: number;
}

export function viewportBox(): ViewportBox {
  const visual = window.visualViewport;
  return {
    width: visual?.width ?? window.innerWidth,
    height: visual?.height ?? window.innerHeight,
    left: visual?.offsetLeft ?? 0,
    top: visual?.offsetTop ?? 0,
    layoutWidth: window.innerWidth,
  };
}

/** Calls the listener whenever the box may have changed. */
export function watchViewport(listener: () => void): () => void {
  const visual = window.visualViewport;
  window.addEventListener('resize', listener);
  visual?.addEventListener('resize', listener);
  visual?.addEventListener('scroll', listener);
  return () => {
    window.removeEventListener('resize', listener);
    visual?.removeEventListener('resize', listener);
    visual?.removeEventListener('scroll', listener);
  };
}
