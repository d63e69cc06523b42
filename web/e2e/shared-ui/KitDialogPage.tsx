import { useState } from 'react';
import { Dialog } from '../../src/core/ui/Dialog';
import { TextField } from '../../src/core/ui/TextField';

const fields = Array.from({ length: 14 }, (_, index) => `Dato ${index + 1}`);

/** A dialog taller than the window, with a field in error, to check its shape in a real browser. */
export function KitDialogPage() {
  const [open, setOpen] = useState(false);
  return (
    <main style={{ padding: 24 }}>
      <button type="button" className="secondary-button" onClick={() => setOpen(true)}>
        Abrir diálogo largo
      </button>
      {open ? (
        <Dialog
          title="Mi cuenta"
          kicker="Tu espacio en Tendral POS"
          closeLabel="Cerrar Mi cuenta"
          onClose={() => setOpen(false)}
          footer={
            <>
              <button type="button" className="secondary-button">
                Cerrar sesión
              </button>
              <button type="button" className="primary-button">
                Guardar datos
              </button>
            </>
          }
        >
          <TextField label="Nueva clave" type="password" hint="La clave se guarda cifrada." error="Usa mínimo 10 caracteres." />
          {fields.map((label) => (
            <TextField key={label} label={label} />
          ))}
        </Dialog>
      ) : null}
    </main>
  );
}
