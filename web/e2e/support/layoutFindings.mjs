// What a screen shows that does not fit a shop's display: the page or a box of text wider than its
// container, text cut by its box, a form control the kit did not style, and two controls on top of
// each other. One in-page function, run by the layout sweep in Chromium (e2e/layout/layoutSweep.spec.ts)
// and by the desktop window's in WebKitGTK (tests/e2e_desktop/layout_sweep_e2e.mjs): it must stay
// plain JavaScript that both engines run as it is, with every helper inside it, since each runner
// sends its source to the page.

/* global document, window, getComputedStyle, HTMLInputElement, HTMLSelectElement, HTMLTextAreaElement, Node, NodeFilter */

/**
 * The findings on the screen as it is now: within the topmost modal dialog when one is open, else
 * the whole window. Each names its element by a selector and its text.
 */
export function layoutFindings(options = {}) {
  // A pixel of slack: engines round boxes and text runs to fractions of a pixel differently.
  const slack = 1;
  const fontVariables = options.fontVariables ?? ['--font-text', '--font-heading', '--font-mono'];
  const findings = [];

  // An engine without :modal has every open dialog of the app modal, as the kit opens them.
  const modal = (dialog) => {
    try {
      return dialog.matches(':modal');
    } catch {
      return true;
    }
  };
  const modals = [...document.querySelectorAll('dialog[open]')].filter(modal);
  const scope = modals.at(-1) ?? document.body;

  const styleOf = (element) => getComputedStyle(element);
  const firstFamily = (family) => family.split(',')[0].trim().replace(/^["']|["']$/g, '').toLowerCase();
  const rootStyle = styleOf(document.documentElement);
  const themeFamilies = fontVariables.map((name) => rootStyle.getPropertyValue(name)).filter((value) => value.trim() !== '').map(firstFamily);

  const clips = (style) => style.overflowX !== 'visible' || style.overflowY !== 'visible';
  const scrolls = (value) => value === 'auto' || value === 'scroll';
  const inlineBox = (style) => style.display === 'inline' || style.display === 'contents';

  function textOf(element) {
    const own = element instanceof HTMLInputElement || element instanceof HTMLTextAreaElement ? element.value || element.placeholder : '';
    const text = (own || element.getAttribute('aria-label') || element.textContent || '').replace(/\s+/g, ' ').trim();
    return text.length > 60 ? `${text.slice(0, 57)}…` : text;
  }

  // Enough of the path to find the element in the page's source: the panel or dialog it is in,
  // then its own tag, id, classes and name.
  function selectorOf(element) {
    const part = (node) => {
      let text = node.tagName.toLowerCase();
      if (node.id) return `${text}#${node.id}`;
      const classes = [...node.classList].slice(0, 2);
      if (classes.length > 0) text += `.${classes.join('.')}`;
      for (const attribute of ['name', 'type', 'role', 'aria-label']) {
        const value = node.getAttribute(attribute);
        if (value && !(attribute === 'type' && node.tagName !== 'INPUT')) text += `[${attribute}="${value.slice(0, 40)}"]`;
      }
      return text;
    };
    const parts = [part(element)];
    for (let node = element.parentElement; node && node !== document.body && parts.length < 4; node = node.parentElement) {
      parts.unshift(part(node));
      if (node.id || node.tagName === 'DIALOG') break;
    }
    const region = element.closest('dialog, .workspace-panel, .workspace-sidebar, .workspace-tab-bar');
    if (region && region !== element && !parts[0].startsWith(part(region))) parts.unshift(`${part(region)} …`);
    return parts.join(' > ');
  }

  function note(kind, element, detail) {
    findings.push({ kind, selector: selectorOf(element), text: textOf(element), detail });
  }

  // The content of a closed disclosure keeps its boxes in some engines, though nothing of it is drawn.
  const folded = (element) => {
    const details = element.closest('details:not([open])');
    return Boolean(details) && !details.querySelector(':scope > summary')?.contains(element);
  };

  function rendered(element) {
    if (element.getClientRects().length === 0 || folded(element)) return false;
    if (element.checkVisibility && !element.checkVisibility({ contentVisibilityAuto: true })) return false;
    if (element.closest('[aria-hidden="true"], svg')) return false;
    const style = styleOf(element);
    if (style.visibility !== 'visible') return false;
    for (let node = element; node && node !== document.documentElement; node = node.parentElement) {
      if (Number(styleOf(node).opacity) === 0) return false;
    }
    const box = element.getBoundingClientRect();
    // Screen-reader texts: a pixel-sized clipped box that nobody sees.
    return box.width >= 4 && box.height >= 4;
  }

  // The part of the element on screen: its box cut by every ancestor that clips or scrolls and by the window.
  function shownBox(element) {
    const box = element.getBoundingClientRect();
    let left = Math.max(box.left, 0);
    let top = Math.max(box.top, 0);
    let right = Math.min(box.right, window.innerWidth);
    let bottom = Math.min(box.bottom, window.innerHeight);
    for (let node = element.parentElement; node && node !== document.documentElement; node = node.parentElement) {
      const style = styleOf(node);
      if (style.position === 'fixed') break;
      if (!clips(style)) continue;
      const clip = node.getBoundingClientRect();
      left = Math.max(left, clip.left);
      top = Math.max(top, clip.top);
      right = Math.min(right, clip.right);
      bottom = Math.min(bottom, clip.bottom);
    }
    return right - left > 0 && bottom - top > 0 ? { left, top, right, bottom } : null;
  }

  // The box the element's content must stay in: its padding box.
  function paddingBox(element) {
    const box = element.getBoundingClientRect();
    const style = styleOf(element);
    return {
      left: box.left + parseFloat(style.borderLeftWidth),
      right: box.right - parseFloat(style.borderRightWidth),
    };
  }

  const all = [scope, ...scope.querySelectorAll('*')].filter(rendered);
  const within = (element) => scope.contains(element);

  // 1. Nothing scrolls sideways, neither the window nor a box inside it: at these sizes a table
  //    whose last columns hide behind a scroll bar is as much a fault as a form.
  const page = document.scrollingElement ?? document.documentElement;
  if (scope === document.body && page.scrollWidth > page.clientWidth + slack) {
    findings.push({ kind: 'overflow', selector: 'html', text: '', detail: `the page is ${page.scrollWidth - page.clientWidth} px wider than the window` });
  }
  for (const element of all) {
    if (!scrolls(styleOf(element).overflowX)) continue;
    const excess = element.scrollWidth - element.clientWidth;
    if (excess <= slack || element.clientWidth < 4 || element.clientHeight < 4) continue;
    note('overflow', element, `its content is ${excess} px wider than the box, which scrolls sideways`);
  }

  // 2. Boxes and texts wider than their container, or cut by it.
  for (const element of all) {
    if (element === scope || !within(element.parentElement)) continue;
    const style = styleOf(element);
    if (style.position === 'absolute' || style.position === 'fixed') continue;
    let container = element.parentElement;
    while (container && container !== scope && inlineBox(styleOf(container))) container = container.parentElement;
    if (!container || scrolls(styleOf(container).overflowX)) continue;
    const box = element.getBoundingClientRect();
    const room = paddingBox(container);
    const beyond = Math.max(box.right - room.right, room.left - box.left);
    if (beyond <= slack) continue;
    const isControl = element.matches('input, select, textarea, button');
    const hasText = [...element.childNodes].some((child) => child.nodeType === Node.TEXT_NODE && child.textContent.trim() !== '');
    if (!isControl && !hasText) continue;
    if (clips(styleOf(container))) note('clipped', element, `${Math.round(beyond)} px of it is cut off by ${selectorOf(container)}`);
    else note('overflow', element, `it reaches ${Math.round(beyond)} px beyond ${selectorOf(container)}`);
  }

  // A text partly hidden by an ancestor that hides what does not fit (a table cut at its last
  // column, a label under a card's edge): the ancestor and how much of the text it hides. A box that
  // scrolls is left out, its content can be reached; a text hidden whole is not on screen at all.
  function cutByAncestor(element, runs) {
    for (let node = element.parentElement; node && node !== document.documentElement; node = node.parentElement) {
      const style = styleOf(node);
      // Past a box that scrolls, what is hidden is reached by scrolling.
      if (style.position === 'fixed' || scrolls(style.overflowX) || scrolls(style.overflowY)) return null;
      const hidesX = style.overflowX === 'hidden' || style.overflowX === 'clip';
      const hidesY = style.overflowY === 'hidden' || style.overflowY === 'clip';
      if (!hidesX && !hidesY) continue;
      const box = node.getBoundingClientRect();
      for (const run of runs) {
        const across = Math.min(run.right, box.right) - Math.max(run.left, box.left);
        const down = Math.min(run.bottom, box.bottom) - Math.max(run.top, box.top);
        if (across <= 0 || down <= 0) continue;
        const amount = Math.max(hidesX ? run.width - across : 0, hidesY ? run.height - down : 0);
        if (amount > slack) return { by: selectorOf(node), amount };
      }
    }
    return null;
  }

  // Texts of a box that run past its edges: the runs of its own text against its padding box.
  for (const element of all) {
    const style = styleOf(element);
    if (inlineBox(style)) continue;
    const range = document.createRange();
    const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
    let widest = 0;
    const runs = [];
    const room = paddingBox(element);
    for (let text = walker.nextNode(); text; text = walker.nextNode()) {
      if (text.textContent.trim() === '') continue;
      // Only the texts laid out in this box: inline children, not boxes of their own.
      let owner = text.parentElement;
      while (owner !== element && inlineBox(styleOf(owner))) owner = owner.parentElement;
      if (owner !== element) continue;
      range.selectNodeContents(text);
      for (const run of range.getClientRects()) {
        runs.push(run);
        widest = Math.max(widest, run.right - room.right, room.left - run.left);
      }
    }
    const cut = clips(style) ? null : cutByAncestor(element, runs);
    if (cut) note('clipped', element, `${cut.by} cuts ${Math.round(cut.amount)} px of its text`);
    if (widest <= slack) continue;
    const titled = element.hasAttribute('title') || element.parentElement?.hasAttribute('title');
    if (clips(style)) {
      if (style.textOverflow === 'ellipsis' && titled) continue;
      note('clipped', element, `its text is ${Math.round(widest)} px wider than the box, which cuts it${style.textOverflow === 'ellipsis' ? ' with an ellipsis and no title with the whole text' : ''}`);
    } else note('overflow', element, `its text runs ${Math.round(widest)} px past the box`);
  }

  // Texts cut at the foot of a box that hides what does not fit.
  for (const element of all) {
    const style = styleOf(element);
    if (style.overflowY !== 'hidden' && style.overflowY !== 'clip') continue;
    if (element.clientHeight < 8 || element.scrollHeight <= element.clientHeight + 2) continue;
    if (!(element.textContent ?? '').trim()) continue;
    if (style.webkitLineClamp && style.webkitLineClamp !== 'none' && element.hasAttribute('title')) continue;
    // The outermost box that runs past the foot names what is cut; none when it is the box's own text.
    const foot = element.getBoundingClientRect().bottom - parseFloat(style.borderBottomWidth);
    const beyond = [...element.querySelectorAll('*')].find((inner) => rendered(inner) && inner.getBoundingClientRect().bottom > foot + 2);
    const what = beyond ? `${selectorOf(beyond)} ("${textOf(beyond)}")` : 'its text';
    note('clipped', element, `${element.scrollHeight - element.clientHeight} px of its content is hidden below the box: ${what}`);
  }

  // A field's value (or placeholder) wider than the field shows only its start or end.
  const measure = document.createElement('canvas').getContext('2d');
  const measuredTypes = new Set(['text', 'search', 'email', 'tel', 'url', 'number', 'password', '']);
  for (const element of all) {
    let text = '';
    if (element instanceof HTMLInputElement && measuredTypes.has(element.type)) text = element.value || element.placeholder;
    else if (element instanceof HTMLSelectElement) text = element.selectedOptions[0]?.textContent ?? '';
    if (!text.trim()) continue;
    const style = styleOf(element);
    measure.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
    const width = measure.measureText(element.type === 'password' ? '•'.repeat(text.length) : text).width + (text.length - 1) * (parseFloat(style.letterSpacing) || 0);
    const room = element.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    if (width > room + slack) note('clipped', element, `its text needs ${Math.ceil(width)} px and the field shows ${Math.floor(room)} px`);
  }

  // 3. Controls the kit did not style: in the browser's own type, with the box the engine gives a
  //    bare control of their kind (an empty frame holds one to compare with), or a list drawn by the
  //    engine, whose own look ignores the kit's border and background in WebKitGTK.
  const fontFree = new Set(['checkbox', 'radio', 'range', 'color', 'hidden', 'image']);
  const frame = document.createElement('iframe');
  frame.style.cssText = 'position: fixed; width: 0; height: 0; border: 0; visibility: hidden';
  document.body.append(frame);
  const bareBoxes = new Map();
  const boxProperties = ['borderTopLeftRadius', 'borderTopColor', 'borderTopWidth', 'paddingLeft', 'backgroundColor'];
  const bareBox = (element) => {
    const kind = `${element.tagName}:${element.getAttribute('type') ?? ''}`;
    if (!bareBoxes.has(kind)) {
      const bare = frame.contentDocument.createElement(element.tagName);
      if (element.hasAttribute('type')) bare.setAttribute('type', element.getAttribute('type'));
      frame.contentDocument.body.append(bare);
      const style = frame.contentWindow.getComputedStyle(bare);
      bareBoxes.set(kind, boxProperties.map((name) => style[name]).join('|'));
    }
    return bareBoxes.get(kind);
  };
  try {
    for (const element of all) {
      if (!element.matches('input, select, textarea, button') || (element instanceof HTMLInputElement && fontFree.has(element.type))) continue;
      const style = styleOf(element);
      const faces = [style.fontFamily];
      if (element instanceof HTMLInputElement && element.type === 'file') faces.push(getComputedStyle(element, '::file-selector-button').fontFamily);
      const foreign = faces.filter(Boolean).map(firstFamily).find((face) => !themeFamilies.includes(face));
      if (foreign) note('unstyled', element, `its type is "${foreign}", not the theme's (${themeFamilies.join(', ')})`);
      else if (!element.matches('button') && boxProperties.map((name) => style[name]).join('|') === bareBox(element)) {
        note('unstyled', element, 'its border, corners, padding and background are the engine\'s own');
      } else if (element instanceof HTMLSelectElement && (style.appearance || style.webkitAppearance) !== 'none') {
        note('unstyled', element, `the engine draws it (appearance ${style.appearance || style.webkitAppearance}), not the kit`);
      }
    }
  } finally {
    frame.remove();
  }

  // 4. Two controls on screen on top of each other (a control inside another is one control).
  const interactive = all.filter(
    (element) =>
      element.matches('a[href], button, input:not([type="hidden"]), select, textarea, summary, [role="button"], [role="tab"], [role="menuitem"], [role="checkbox"], [role="switch"], [role="combobox"], [tabindex]:not([tabindex="-1"])') &&
      styleOf(element).pointerEvents !== 'none',
  );
  const boxes = interactive.map((element) => ({ element, box: shownBox(element) })).filter((entry) => entry.box);
  const minimum = 2;
  for (let first = 0; first < boxes.length; first += 1) {
    for (let second = first + 1; second < boxes.length; second += 1) {
      const a = boxes[first];
      const b = boxes[second];
      if (a.element.contains(b.element) || b.element.contains(a.element)) continue;
      const width = Math.min(a.box.right, b.box.right) - Math.max(a.box.left, b.box.left);
      const height = Math.min(a.box.bottom, b.box.bottom) - Math.max(a.box.top, b.box.top);
      if (width > minimum && height > minimum) {
        note('overlap', a.element, `it overlaps ${selectorOf(b.element)} ("${textOf(b.element)}") by ${Math.round(width)} × ${Math.round(height)} px`);
      }
    }
  }

  return findings;
}

/** The findings as lines a failing check prints, one per finding. */
export function findingLines(findings) {
  return findings.map((finding) => `${finding.kind}: ${finding.selector}${finding.text ? ` "${finding.text}"` : ''}: ${finding.detail}`);
}
