import { fireEvent, render, screen } from '@testing-library/react';
import { useLayoutEffect } from 'react';
import { Dialog } from './Dialog';
import { PageActivityProvider } from './pageActivity';
import { matchesShortcut, parseShortcut } from './shortcutKeys';
import { useShortcut } from './useShortcut';

function SalePage({ name, onF2, enabled }: { name: string; onF2(name: string): void; enabled?: boolean }) {
  useShortcut('F2', () => onF2(name), { enabled });
  return <input aria-label={`Buscar en ${name}`} />;
}

/** Presses F2 as soon as the render that enables the page is on screen, before its effects run. */
function PressedOnEnabling({ enabled }: { enabled: boolean }) {
  useLayoutEffect(() => {
    if (enabled) window.dispatchEvent(new KeyboardEvent('keydown', { key: 'F2', cancelable: true }));
  }, [enabled]);
  return null;
}

function DialogShortcut({ onF2 }: { onF2(name: string): void }) {
  useShortcut('F2', () => onF2('diálogo'));
  return <input aria-label="Campo del diálogo" />;
}

describe('parseShortcut and matchesShortcut', () => {
  it.each([
    ['F2', { key: 'F2' }, true],
    ['F2', { key: 'F2', shiftKey: true }, false],
    ['Ctrl+K', { key: 'k', ctrlKey: true }, true],
    ['Ctrl+K', { key: 'k' }, false],
    ['Shift+F5', { key: 'F5', shiftKey: true }, true],
    ['Escape', { key: 'Escape' }, true],
    ['Ctrl++', { key: '+', ctrlKey: true }, true],
  ])('%s against %o: %s', (shortcut, event, expected) => {
    const full = { ctrlKey: false, altKey: false, shiftKey: false, metaKey: false, ...event };
    expect(matchesShortcut(parseShortcut(shortcut), full)).toBe(expected);
  });

  it('refuses a modifier it does not know', () => {
    expect(() => parseShortcut('Cmd+K')).toThrow('Cmd+K');
  });
});

describe('useShortcut', () => {
  it('is heard only by the page of the visible tab, and the key is taken', () => {
    const heard: string[] = [];
    const onF2 = (name: string) => heard.push(name);
    const { rerender } = render(
      <>
        <PageActivityProvider isActive>
          <SalePage name="venta 1" onF2={onF2} />
        </PageActivityProvider>
        <PageActivityProvider isActive={false}>
          <SalePage name="venta 2" onF2={onF2} />
        </PageActivityProvider>
      </>,
    );
    expect(fireEvent.keyDown(screen.getByLabelText('Buscar en venta 1'), { key: 'F2' })).toBe(false);
    expect(heard).toEqual(['venta 1']);

    rerender(
      <>
        <PageActivityProvider isActive={false}>
          <SalePage name="venta 1" onF2={onF2} />
        </PageActivityProvider>
        <PageActivityProvider isActive>
          <SalePage name="venta 2" onF2={onF2} />
        </PageActivityProvider>
      </>,
    );
    fireEvent.keyDown(window, { key: 'F2' });
    expect(heard).toEqual(['venta 1', 'venta 2']);
  });

  it('stays quiet when switched off or when a control has handled the key', () => {
    const heard: string[] = [];
    const { rerender } = render(<SalePage name="venta" onF2={(name) => heard.push(name)} enabled={false} />);
    expect(fireEvent.keyDown(window, { key: 'F2' })).toBe(true);
    rerender(<SalePage name="venta" onF2={(name) => heard.push(name)} />);
    const handled = new KeyboardEvent('keydown', { key: 'F2', cancelable: true });
    handled.preventDefault();
    window.dispatchEvent(handled);
    expect(heard).toEqual([]);
  });

  it('hears a key pressed right as it is switched on, with the handler of that render', () => {
    const heard: string[] = [];
    const page = (enabled: boolean) => (
      <>
        <SalePage name={enabled ? 'venta lista' : 'venta guardando'} onF2={(name) => heard.push(name)} enabled={enabled} />
        <PressedOnEnabling enabled={enabled} />
      </>
    );
    const { rerender } = render(page(false));
    rerender(page(true));
    expect(heard).toEqual(['venta lista']);
  });

  it('leaves the keys to an open dialog: the page behind it does not answer', () => {
    const heard: string[] = [];
    const onF2 = (name: string) => heard.push(name);
    render(
      <>
        <SalePage name="venta" onF2={onF2} />
        <Dialog title="Cliente" onClose={() => undefined}>
          <DialogShortcut onF2={onF2} />
        </Dialog>
      </>,
    );
    fireEvent.keyDown(screen.getByLabelText('Campo del diálogo'), { key: 'F2' });
    expect(heard).toEqual(['diálogo']);
  });
});
