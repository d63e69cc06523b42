// The gate's browser storage. The password is never stored.

const launchFlagKey = 'tendral-pos:v1:desktop-launch-unlocked';
const rememberedLoginKey = 'tendral-pos:v1:remembered-login';
const tenantKeyPrefix = 'tendral-pos:v1:tenant:';

// Session storage lives as long as the launch, so every launch starts without the flag.
export const launchFlag = {
  isSet: () => sessionStorage.getItem(launchFlagKey) === 'true',
  set: () => sessionStorage.setItem(launchFlagKey, 'true'),
  remove: () => sessionStorage.removeItem(launchFlagKey),
};

export const rememberedLogin = {
  read: () => localStorage.getItem(rememberedLoginKey) ?? '',
  write: (identifier: string) => localStorage.setItem(rememberedLoginKey, identifier),
  remove: () => localStorage.removeItem(rememberedLoginKey),
};

export const selectedTenantStore = {
  read: (userId: string) => sessionStorage.getItem(tenantKeyPrefix + userId),
  write: (userId: string, tenantId: string) => sessionStorage.setItem(tenantKeyPrefix + userId, tenantId),
};
