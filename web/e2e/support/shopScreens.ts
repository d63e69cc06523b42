import type { Locator } from '@playwright/test';

// The window sizes a shop's screen gives the program: a common laptop, and the window's minimum.
export const shopScreens = [
  { width: 1366, height: 768 },
  { width: 1024, height: 700 },
] as const;

type Box = { x: number; y: number; width: number; height: number };

async function boxOf(locator: Locator): Promise<Box> {
  const box = await locator.boundingBox();
  if (!box) throw new Error(`${locator} is not drawn`);
  return box;
}

/** Whether two drawn elements share any area; a pixel of slack for the engine's rounding. */
export async function drawnOnTopOfEachOther(a: Locator, b: Locator): Promise<boolean> {
  const [one, other] = await Promise.all([boxOf(a), boxOf(b)]);
  const slack = 1;
  return (
    one.x + one.width - slack > other.x &&
    other.x + other.width - slack > one.x &&
    one.y + one.height - slack > other.y &&
    other.y + other.height - slack > one.y
  );
}

/** The text of a form control fits its box: measured in the control's own font, padding and arrow aside. */
export async function controlTextFits(control: Locator): Promise<boolean> {
  return textFitsControl(control, 'value');
}

/** The placeholder of an empty field is read whole, in the field's own font. */
export async function placeholderFits(field: Locator): Promise<boolean> {
  return textFitsControl(field, 'placeholder');
}

async function textFitsControl(control: Locator, shown: 'value' | 'placeholder'): Promise<boolean> {
  return control.evaluate((element, shown) => {
    const field = element as HTMLInputElement | HTMLSelectElement;
    const style = getComputedStyle(field);
    const text =
      field instanceof HTMLSelectElement ? (field.selectedOptions[0]?.text ?? '') : shown === 'placeholder' ? field.placeholder : field.value;
    const context = document.createElement('canvas').getContext('2d')!;
    context.font = style.font;
    // An engine-drawn select puts its arrow inside its right padding's side (20 px holds Chromium's);
    // the kit's lists draw their chevron in the padding itself.
    const arrow = field instanceof HTMLSelectElement && style.appearance !== 'none' ? 20 : 0;
    const room = field.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - arrow;
    return context.measureText(text).width <= room;
  }, shown);
}

/** Whether a box scrolls sideways: its content is wider than what it shows. */
export async function scrollsSideways(box: Locator): Promise<boolean> {
  return box.evaluate((element) => element.scrollWidth > element.clientWidth + 1);
}

/** The children of a box that reach past its left or right edge. */
export async function childrenBeyond(box: Locator): Promise<string[]> {
  return box.evaluate((element) => {
    const edges = element.getBoundingClientRect();
    return [...element.children]
      .filter((child) => {
        const drawn = child.getBoundingClientRect();
        return drawn.width > 0 && (drawn.right > edges.right + 1 || drawn.left < edges.left - 1);
      })
      .map((child) => child.textContent?.trim() ?? child.tagName);
  });
}

/** The names of the visible controls inside `scope` that `cover` is drawn over. */
export async function controlsUnder(cover: Locator, scope: Locator): Promise<string[]> {
  const coverBox = await boxOf(cover);
  return scope.evaluate((element, cover) => {
    return [...element.querySelectorAll<HTMLElement>('button, input, select, textarea, summary, a[href]')]
      .filter((control) => {
        const box = control.getBoundingClientRect();
        return (
          box.width > 0 &&
          box.height > 0 &&
          box.right - 1 > cover.x &&
          cover.x + cover.width - 1 > box.left &&
          box.bottom - 1 > cover.y &&
          cover.y + cover.height - 1 > box.top
        );
      })
      .map((control) => control.getAttribute('aria-label') ?? control.textContent?.trim() ?? control.tagName);
  }, coverBox);
}
