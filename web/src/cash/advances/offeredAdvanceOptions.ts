import type { CommercialBootstrap } from '../../core/records/bootstrapRecords';
import { offeredPaymentMethods } from '../customers/logic/paymentMethods';

/**
 * The methods money really comes in or goes out by: never own credit, an advance or a credit
 * note, which only move what the customer already holds.
 */
export function offeredAdvanceMethods(bootstrap: Pick<CommercialBootstrap, 'paymentMethods' | 'creditSettings'>) {
  return offeredPaymentMethods(bootstrap.paymentMethods, bootstrap.creditSettings?.paymentMethodId ?? '');
}
