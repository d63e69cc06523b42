// The owner confirms the deletion of a product without stock; its history stays on the server.
import { useState } from 'react';
import { TrashIcon } from '../../core/theme/icons';
import { Dialog } from '../../core/ui/Dialog';
import type { Product } from '../records/product';
import { deleteProduct } from './api/productEditsApi';
import { catalogueTexts } from './logic/catalogueTexts';
import styles from './InventoryPage.module.css';

interface DeleteProductDialogProps {
  product: Product;
  tenantId: string;
  onClose(): void;
  onDeleted(productId: string): void;
}

export function DeleteProductDialog({ product, tenantId, onClose, onDeleted }: DeleteProductDialogProps) {
  const [deleting, setDeleting] = useState(false);
  const [error, setError] = useState<string | null>(null);

  async function confirm() {
    setDeleting(true);
    setError(null);
    try {
      const answer = await deleteProduct(product.id, tenantId);
      onDeleted(answer.product.id);
    } catch (failure) {
      setError(failure instanceof Error && failure.message ? failure.message : catalogueTexts.deleteFailure);
      setDeleting(false);
    }
  }

  return (
    <Dialog
      title="¿Eliminar producto?"
      kicker={
        <span className={styles.dialogKicker}>
          <TrashIcon aria-hidden="true" className={styles.dangerIcon} /> Confirmación necesaria
        </span>
      }
      busy={deleting}
      onClose={onClose}
      footer={
        <>
          <button type="button" className="secondary-button" disabled={deleting} onClick={onClose}>
            Cancelar
          </button>
          <button type="button" className={`primary-button ${styles.dangerButton}`} disabled={deleting} onClick={() => void confirm()}>
            {deleting ? 'Eliminando…' : 'Sí, eliminar producto'}
          </button>
        </>
      }
    >
      <p>{catalogueTexts.deleteLead(product.name)}</p>
      {error ? (
        <p className={styles.dialogError} role="alert">
          {error}
        </p>
      ) : null}
    </Dialog>
  );
}
