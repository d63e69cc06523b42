export { CustomerDialog } from './dialogs/CustomerDialog';
