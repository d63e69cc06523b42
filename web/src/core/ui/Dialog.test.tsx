import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { afterEach, vi } from 'vitest';
import { Dialog } from './Dialog';
import { PageActivityProvider } from './pageActivity';

function Harness({ busy = false, pageActive = true, closeOnEscape }: { busy?: boolean; pageActive?: boolean; closeOnEscape?: boolean }) {
  const [open, setOpen] = useState(false);
  return (
    <PageActivityProvider isActive={pageActive}>
      <button type="button" onClick={() => setOpen(true)}>
        Abrir cuenta
      </button>
      <button type="button">Otro botón de la página</button>
      {open ? (
        <Dialog
          title="Mi cuenta"
          closeLabel="Cerrar Mi cuenta"
          busy={busy}
          closeOnEscape={closeOnEscape}
          onClose={() => setOpen(false)}
          footer={
            <>
              <button type="button">Guardar</button>
              <button type="button">Cerrar sesión</button>
            </>
          }
        >
          <label>
            Usuario <input />
          </label>
          <input
            aria-label="Lista propia"
            onKeyDown={(event) => {
              if (event.key === 'Escape') event.preventDefault();
            }}
          />
        </Dialog>
      ) : null}
    </PageActivityProvider>
  );
}

async function openDialog(props: { busy?: boolean; closeOnEscape?: boolean } = {}) {
  const user = userEvent.setup();
  const view = render(<Harness {...props} />);
  await user.click(screen.getByRole('button', { name: 'Abrir cuenta' }));
  return { user, view };
}

describe('Dialog', () => {
  it('moves the focus to the first control of its body and keeps Tab inside', async () => {
    const { user } = await openDialog();
    const dialog = screen.getByRole('dialog', { name: 'Mi cuenta' });
    expect(dialog).toHaveProperty('open', true);
    expect(document.activeElement).toBe(screen.getByLabelText('Usuario'));

    screen.getByRole('button', { name: 'Cerrar sesión' }).focus();
    await user.tab();
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Cerrar Mi cuenta' }));
    await user.tab({ shift: true });
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Cerrar sesión' }));
    await user.tab({ shift: true });
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Guardar' }));
  });

  it.each([
    ['Escape', (user: ReturnType<typeof userEvent.setup>) => user.keyboard('{Escape}')],
    ['the close button', (user: ReturnType<typeof userEvent.setup>) => user.click(screen.getByRole('button', { name: 'Cerrar Mi cuenta' }))],
  ])('closes with %s and gives the focus back to the opener', async (_how, close) => {
    const { user } = await openDialog();
    await close(user);
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Abrir cuenta' }));
  });

  it('stays open on Escape while the caller is saving, and its close button is disabled', async () => {
    const { user } = await openDialog({ busy: true });
    await user.keyboard('{Escape}');
    expect(screen.getByRole('dialog', { name: 'Mi cuenta' })).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Cerrar Mi cuenta' })).toHaveProperty('disabled', true);
  });

  it('without Escape closing stays open on it and still closes with its button', async () => {
    const { user } = await openDialog({ closeOnEscape: false });
    await user.keyboard('{Escape}');
    expect(screen.getByRole('dialog', { name: 'Mi cuenta' })).toBeTruthy();
    await user.click(screen.getByRole('button', { name: 'Cerrar Mi cuenta' }));
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('leaves an Escape that a control inside has already handled to that control', async () => {
    const { user } = await openDialog();
    await user.click(screen.getByLabelText('Lista propia'));
    await user.keyboard('{Escape}');
    expect(screen.getByRole('dialog', { name: 'Mi cuenta' })).toBeTruthy();
  });

  it('leaves the top layer while its tab is hidden and keeps what was typed', async () => {
    const { user, view } = await openDialog();
    await user.type(screen.getByLabelText('Usuario'), 'ana');
    view.rerender(<Harness pageActive={false} />);
    const dialog = view.container.querySelector('dialog');
    expect(dialog).toHaveProperty('open', false);

    view.rerender(<Harness pageActive />);
    expect(dialog).toHaveProperty('open', true);
    expect(screen.getByLabelText('Usuario')).toHaveProperty('value', 'ana');
  });

  it.each([
    ['a name of its own over its title', { ariaLabel: 'Preparar pedido' }, 'dialog', 'Preparar pedido'],
    ['the role of an alert', { role: 'alertdialog' as const }, 'alertdialog', 'Preparar PED-0003'],
  ])('takes %s when given one', (_what, props, role, name) => {
    render(
      <Dialog title="Preparar PED-0003" onClose={() => {}} {...props}>
        <p>Contenido</p>
      </Dialog>,
    );
    expect(screen.getByRole(role, { name })).toBeTruthy();
    expect(screen.getByRole('heading', { name: 'Preparar PED-0003' })).toBeTruthy();
  });

  describe('a refusal shown in its body', () => {
    const scrolled = vi.fn();
    const original = Element.prototype.scrollIntoView;
    afterEach(() => {
      Element.prototype.scrollIntoView = original;
      scrolled.mockReset();
    });

    function Refusing({ error }: { error: string }) {
      return (
        <Dialog title="Editar cliente" onClose={() => {}} footer={<button type="button">Guardar cambios</button>}>
          <input aria-label="Nombre" />
          {error ? <p role="alert">{error}</p> : null}
        </Dialog>
      );
    }

    it('is scrolled into view when it appears and each time its text changes, and only then', async () => {
      Element.prototype.scrollIntoView = function (this: Element) {
        scrolled(this.textContent);
      };
      const view = render(<Refusing error="" />);
      const settle = () => act(() => new Promise((done) => setTimeout(done, 0)));
      view.rerender(<Refusing error="Ya existe un cliente con esa cédula o NIT." />);
      await settle();
      view.rerender(<Refusing error="Ya existe un cliente con esa cédula o NIT." />);
      await settle();
      view.rerender(<Refusing error="No pudimos guardar el cliente." />);
      await settle();
      expect(scrolled.mock.calls).toEqual([['Ya existe un cliente con esa cédula o NIT.'], ['No pudimos guardar el cliente.']]);
    });
  });
});
