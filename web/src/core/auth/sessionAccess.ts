// What the gate needs once a hosted session exists or ends: read the tenants
// and rights, warm the tenant's data, hand the grant to the desktop. It loads
// apart from the entry script, which a new launch needs only for its sign-in.
export { warmTenantBootstraps } from '../api/bootstrapWarmUp';
export { desktopOffline } from '../desktop/desktopOffline';
export { chooseTenant, readMemberships, withAccessDetails } from './memberships';
export { handOverOfflineGrant } from './offlineGrantHandOver';
export { buildOfflineGrant } from './permissionSnapshot';
