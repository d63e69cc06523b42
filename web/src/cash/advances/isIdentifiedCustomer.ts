import { foldSearchText } from '../../core/text/foldSearchText';

const finalConsumerDocument = '222222222222';
const finalConsumerName = 'consumidor final';

/** Whether the customer may hold advances: anyone but the generic final consumer, however written. */
export function isIdentifiedCustomer(customer: { name: string; documentNumber?: string | null }): boolean {
  const digits = (customer.documentNumber ?? '').replace(/\D/g, '');
  return digits !== finalConsumerDocument && foldSearchText(customer.name) !== finalConsumerName;
}
