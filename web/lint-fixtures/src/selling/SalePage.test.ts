import { fixtureCash } from '../cash/index.testing';
import { SalePage } from './SalePage';

export const checked = [fixtureCash, SalePage];
