import type { AdvancesInputs } from '../cash/advances/advancesInputs';
import { AdvancesPage } from '../cash/advances/AdvancesPage';
import { CustomerDialog } from '../selling/customerDialog/CustomerDialog';

/**
 * The advances page with the workspace's customer dialog. Selling owns the dialog and itself uses
 * cash's customer operations, so the page gets it from here instead of importing selling back.
 */
export function AdvancesTaskPage(inputs: AdvancesInputs) {
  return <AdvancesPage {...inputs} CustomerDialog={CustomerDialog} />;
}
