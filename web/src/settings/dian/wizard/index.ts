// The DIAN activation card, mounted by the settings page.
export { DianActivationWizard } from './DianActivationWizard';
