import { createDianActivation } from './dianActivation.mjs';
import { createDianNumbering } from './dianNumbering.mjs';

// What one tenant holds of its electronic invoicing, made from the fixture.

// seed: the fixture's { connectorServiceConfigured, activation, numbering }.
export function createDianState(seed = {}) {
  return {
    activation: createDianActivation({ ...seed.activation, connectorServiceConfigured: seed.connectorServiceConfigured !== false }),
    run: null,
    numbering: createDianNumbering(seed.numbering),
    // Rows of the hosted table of resolution documents.
    documents: [],
  };
}
