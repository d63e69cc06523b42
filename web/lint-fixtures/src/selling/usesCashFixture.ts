import { fixtureCash } from '../cash/index.testing';

export const shipped = fixtureCash;
