// The order and updates of the operator list the access section holds.
import type { OperatorAccount } from './operatorRecords';

const spanish = new Intl.Collator('es');

/** A new account joins the list, which is then in Spanish alphabetical order of names. */
export function withCreatedOperator(list: readonly OperatorAccount[], created: OperatorAccount): OperatorAccount[] {
  return [...list, created].sort((left, right) => spanish.compare(left.displayName, right.displayName));
}

/** The server's answer takes the place of the account with the same user id. */
export function withUpdatedOperator(list: readonly OperatorAccount[], updated: OperatorAccount): OperatorAccount[] {
  return list.map((account) => (account.userId === updated.userId ? updated : account));
}
