// Own credit as settings publishes it; the record is core's, since the workspace shell reads its switch.
export type { CreditSettings } from '../core/records/settingsRecords';
export { creditSettingsOf, defaultCreditSettings } from '../core/records/settingsRecords';
