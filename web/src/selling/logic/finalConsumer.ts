import type { Customer } from '../records/customer';

const finalConsumerName = 'consumidor final';
const finalConsumerDocument = '222222222222';
const combiningMarks = /\p{M}/gu;

/** The generic final consumer, who may neither buy on credit nor use advances. */
export function isFinalConsumer(customer: Pick<Customer, 'name' | 'documentNumber'>): boolean {
  const name = customer.name.normalize('NFD').replace(combiningMarks, '').trim().toLocaleLowerCase('es').replace(/\s+/g, ' ');
  return name === finalConsumerName || customer.documentNumber.replace(/\D/g, '') === finalConsumerDocument;
}
