import type { BillingProfile } from '../../../settings';

const fallbackBrandName = 'Tendral POS';

/** The name printed on labels and route sheets: the trade name, else the business name. */
export function deliveryBrandName(profile: Partial<Pick<BillingProfile, 'tradeName' | 'businessName'>> | undefined): string {
  return profile?.tradeName?.trim() || profile?.businessName?.trim() || fallbackBrandName;
}
