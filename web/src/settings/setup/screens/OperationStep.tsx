import { TextField } from '../../../core/ui';
import { SetupTip } from './SetupTip';
import type { SetupScreenProps } from './setupScreenProps';
import styles from './setupScreens.module.css';

/** The third step: the first branch, its bodega and, if there is one, the first seller. */
export function OperationStep({ draft, setField }: SetupScreenProps) {
  return (
    <div className={styles.screen}>
      <div className={styles.fieldGrid}>
        <TextField
          label="Primera sucursal *"
          autoFocus
          placeholder="Ej. Principal"
          hint="Luego podrás agregar todas las que necesites."
          value={draft.branchName}
          onChange={(event) => setField('branchName', event.target.value)}
        />
        <TextField
          label="Primera bodega *"
          placeholder="Ej. Bodega principal"
          hint="Donde inicia el inventario de esta sede."
          value={draft.warehouseName}
          onChange={(event) => setField('warehouseName', event.target.value)}
        />
        <TextField
          label="Primer vendedor (opcional)"
          placeholder="Déjalo vacío si por ahora vendes tú"
          value={draft.sellerName}
          onChange={(event) => setField('sellerName', event.target.value)}
        />
      </div>
      <SetupTip title="Simple desde el primer día" text="Crearemos una sucursal y una bodega. Cuando crezcas, podrás sumar más sin rehacer nada." />
    </div>
  );
}
