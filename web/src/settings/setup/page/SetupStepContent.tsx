import type { SetupWizard } from '../draft/useSetupWizard';
import { BusinessStep } from '../screens/BusinessStep';
import { CashStep } from '../screens/CashStep';
import { DianStep } from '../screens/DianStep';
import { DocumentsStep } from '../screens/DocumentsStep';
import { OperationStep } from '../screens/OperationStep';
import { PaymentsStep } from '../screens/PaymentsStep';
import { ReviewStep } from '../screens/ReviewStep';
import { UsersStep } from '../screens/UsersStep';
import type { SetupStepKey } from '../draft/setupSteps';

/** The form of one of the first eight steps, wired to the wizard's change operations. */
export function SetupStepContent({ stepKey, wizard }: { stepKey: Exclude<SetupStepKey, 'create'>; wizard: SetupWizard }) {
  const { draft, setField } = wizard;
  switch (stepKey) {
    case 'users':
      return <UsersStep users={draft.users} onUsersChange={wizard.replaceUsers} />;
    case 'business':
      return <BusinessStep draft={draft} setField={setField} />;
    case 'operation':
      return <OperationStep draft={draft} setField={setField} />;
    case 'payments':
      return <PaymentsStep draft={draft} setField={setField} onTogglePaymentMethod={wizard.togglePaymentMethod} />;
    case 'cash':
      return <CashStep draft={draft} setField={setField} />;
    case 'documents':
      return <DocumentsStep draft={draft} setField={setField} />;
    case 'dian':
      return <DianStep draft={draft} setField={setField} />;
    case 'review':
      return <ReviewStep draft={draft} onEditStep={wizard.chooseStep} />;
  }
}
