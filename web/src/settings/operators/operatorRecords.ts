// The operators' accounts as the owner manages them, and what the sales reports show them.
import { buildSettings } from '../../core/config/buildSettings';

export interface OperatorAccount {
  userId: string;
  displayName: string;
  username: string;
  /** May be empty, or a synthetic login address given to a username-only account. */
  email: string;
  hasRecoveryEmail: boolean;
  loginIdentifier: string;
}

export interface BranchPair {
  userId: string;
  branchId: string;
}

export interface ReportPermissions {
  operatorsCanViewTeamSales: boolean;
  operatorsCanViewOtherBranches: boolean;
  /** Branches each operator may consult while team sales are on and other branches are off. */
  branches: BranchPair[];
}

/** The e-mail, when there is one, is what the operator signs in with. */
export function normalizeOperatorAccount(account: OperatorAccount): OperatorAccount {
  return account.email ? { ...account, loginIdentifier: account.email } : account;
}

/** An address in the domain that sign-in appends to a bare user name, in any letter case. */
export function isSyntheticLoginEmail(email: string, domain: string = buildSettings.syntheticUsernameDomain): boolean {
  const at = email.lastIndexOf('@');
  if (at < 0 || !domain) return false;
  return email.slice(at + 1).trim().toLowerCase() === domain.trim().toLowerCase();
}

/** The account still lacks a real e-mail with which to recover its password. */
export function needsEmailMigration(account: OperatorAccount, domain: string = buildSettings.syntheticUsernameDomain): boolean {
  return !account.hasRecoveryEmail || isSyntheticLoginEmail(account.email, domain) || isSyntheticLoginEmail(account.loginIdentifier, domain);
}

/** The first letter of each of the first two words, upper-cased. */
export function operatorInitials(displayName: string): string {
  return displayName
    .split(/\s+/)
    .filter(Boolean)
    .slice(0, 2)
    .map((word) => word.charAt(0).toUpperCase())
    .join('');
}

const loadErrorTexts = {
  legacyAccount: 'Encontramos un acceso antiguo incompleto. Intenta nuevamente; los operadores válidos aparecerán sin bloquearse entre sí.',
  fallback: 'Intenta nuevamente. El resto de Configuración sigue disponible.',
};

/** The server's generic failure on a list read comes from an old, half-made access. */
export function describeOperatorLoadError(failure: unknown): string {
  if (!(failure instanceof Error)) return loadErrorTexts.fallback;
  if (failure.message.toLowerCase().includes('unexpected error')) return loadErrorTexts.legacyAccount;
  return failure.message || loadErrorTexts.fallback;
}
