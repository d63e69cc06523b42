import type { InventoryMovement } from '../../records/inventoryMovement';
import { formatDateOnly } from '../logic/movementFormats';
import { movementTexts } from '../logic/movementTexts';

/** The date and the location of a movement: the first rows of both its document and its ticket. */
export function MovementPlaceRows({ movement }: { movement: Pick<InventoryMovement, 'effectiveDate' | 'locationName'> }) {
  return (
    <>
      <div>
        <dt>{movementTexts.contextDate}</dt>
        <dd>{formatDateOnly(movement.effectiveDate)}</dd>
      </div>
      <div>
        <dt>{movementTexts.contextLocation}</dt>
        <dd>{movement.locationName}</dd>
      </div>
    </>
  );
}
