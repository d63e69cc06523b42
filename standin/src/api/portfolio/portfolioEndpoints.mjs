import { endpoint } from '../../http/router.mjs';
import { recordedWrite } from '../recordedWrite.mjs';
import { portfolioView } from './portfolioView.mjs';

export const portfolioEndpoints = [
  endpoint('GET', '/v1/portfolio', ({ tenant }) => portfolioView(tenant)),
  endpoint('POST', '/v1/portfolio/payments', recordedWrite('portfolio.payment')),
];
