// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { routeStatusLabel, stopOutcomeLabel } from './routeLabels';

describe('labels', () => {
  it.each([
    ['draft', 'Por salir'],
    ['dispatched', 'En camino'],
    ['completed', 'Finalizada'],
    ['archived', 'Finalizada'],
  ])('route status %s reads %s', (status, label) => expect(routeStatusLabel(status)).toBe(label));

  it.each([
    ['pending', 'Pendiente'],
    ['delivered', 'Entregado'],
    ['not_delivered', 'No entregado'],
    ['returned', 'No entregado'],
  ])('stop outcome %s reads %s', (outcome, label) => expect(stopOutcomeLabel(outcome)).toBe(label));
});
