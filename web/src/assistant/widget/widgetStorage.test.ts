import { beforeEach, describe, expect, it } from 'vitest';
import { readSupportWidgetState, writeSupportWidgetState } from './supportWidgetState';
import { markWelcomeSeen, welcomeSeen } from './welcomeFlag';

const widgetKey = 'tendral-pos:support-widget:v1';

beforeEach(() => window.localStorage.clear());

describe('stored widget state', () => {
  it.each([
    { stored: null, expected: { hidden: false, position: null } },
    { stored: '{not json', expected: { hidden: false, position: null } },
    { stored: '"true"', expected: { hidden: false, position: null } },
    { stored: '{"hidden":"yes","position":{"x":40}}', expected: { hidden: false, position: null } },
    { stored: '{"hidden":1,"position":{"x":"40","y":12}}', expected: { hidden: false, position: null } },
    { stored: '{"hidden":true,"position":null}', expected: { hidden: true, position: null } },
    { stored: '{"hidden":false,"position":{"x":40.5,"y":-3,"z":1}}', expected: { hidden: false, position: { x: 40.5, y: -3 } } },
  ])('reads $stored as $expected', ({ stored, expected }) => {
    if (stored !== null) window.localStorage.setItem(widgetKey, stored);
    expect(readSupportWidgetState()).toEqual(expected);
  });

  it('merges a write into what is stored, so hiding keeps the dragged place', () => {
    writeSupportWidgetState({ position: { x: 10, y: 20 } });
    writeSupportWidgetState({ hidden: true });
    expect(JSON.parse(window.localStorage.getItem(widgetKey)!)).toEqual({ hidden: true, position: { x: 10, y: 20 } });
    writeSupportWidgetState({ hidden: false });
    expect(readSupportWidgetState()).toEqual({ hidden: false, position: { x: 10, y: 20 } });
  });
});

describe('welcome flag', () => {
  it('is kept per tenant under its encoded id, and never for a blank tenant', () => {
    markWelcomeSeen('tienda/norte');
    markWelcomeSeen('  ');
    expect(window.localStorage.getItem('tendral-pos:support-welcome:v1:tienda%2Fnorte')).toBe('true');
    expect([welcomeSeen('tienda/norte'), welcomeSeen('tienda'), welcomeSeen('  ')]).toEqual([true, false, false]);
    expect(window.localStorage.length).toBe(1);
  });
});
