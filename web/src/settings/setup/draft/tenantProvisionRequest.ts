import { normalizeUsername } from '../../../core/auth/loginIdentifier';
import { parseMoneyInput } from '../../../core/money/moneyInput';
import type { SetupDraft } from './setupDraft';
import { normalizeEmail } from './setupValidation';

/** The body of the creation request; the server reads its keys in this order. */
export function tenantProvisionRequest(draft: SetupDraft) {
  return {
    address: draft.address.trim(),
    branchName: draft.branchName.trim(),
    businessEmail: draft.businessEmail.trim().toLowerCase(),
    businessName: draft.businessName.trim(),
    cashRule: draft.cashRule,
    city: draft.city.trim(),
    creditEnabled: draft.creditEnabled,
    creditTermDays: Number(draft.creditTermDays),
    department: draft.department.trim(),
    economicActivityCode: draft.economicActivityCode.trim(),
    electronicInvoice: draft.electronicInvoice,
    identificationType: draft.identificationType.trim(),
    // A base beyond what pesos can be is sent unreadable, so the server refuses it instead of rounding it.
    initialCashBalanceCop: parseMoneyInput(draft.initialCashBalance),
    invoiceMessage: draft.invoiceMessage.trim(),
    legalName: draft.legalName.trim(),
    nit: draft.nit.trim(),
    paymentMethods: [...draft.paymentMethods],
    phone: draft.phone.trim(),
    printFormat: draft.printFormat,
    sellerName: draft.sellerName.trim(),
    socialMedia: draft.socialMedia.trim(),
    taxResponsibilities: draft.taxResponsibilities.trim(),
    taxpayerType: draft.taxpayerType.trim(),
    users: draft.users.map((user) => ({
      displayName: user.displayName.trim(),
      email: normalizeEmail(user.email),
      password: user.password,
      role: user.role,
      username: normalizeUsername(user.username),
    })),
    warehouseName: draft.warehouseName.trim(),
    verificationDigit: draft.verificationDigit.trim(),
    website: draft.website.trim(),
  };
}
