import type { SetupDraft, SetupField } from '../draft/setupDraft';

/** The wizard's one-field change, typed by the field it sets. */
export type SetSetupField = <Field extends SetupField>(field: Field, value: SetupDraft[Field]) => void;

/** What every form screen gets from the wizard: the draft to show and the way to change it. */
export interface SetupScreenProps {
  draft: SetupDraft;
  setField: SetSetupField;
}
