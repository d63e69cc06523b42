// The owner's sections of the settings page: what operators may see and their accounts.
export { OperatorAccessManager } from './OperatorAccessManager';
export { OperatorPermissionsCard } from './OperatorPermissionsCard';
