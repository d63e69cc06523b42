import { fixtureCash } from '../cash/index.testing';

export const fixtureSale = { cash: fixtureCash };
