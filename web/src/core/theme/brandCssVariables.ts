import { brandColorFields, type TenantBranding } from './tenantBranding';

/** The twelve branded stylesheet variables, for the `style` of the workspace root. */
export function brandCssVariables(branding: TenantBranding): Record<string, string> {
  const variables: Record<string, string> = {};
  for (const { field, cssVariable } of brandColorFields) variables[cssVariable] = branding[field];
  return variables;
}
