// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { assistantFlagOf } from './assistantFlag';

describe('assistant build flag', () => {
  it.each([
    { setting: undefined, enabled: true },
    { setting: '', enabled: true },
    { setting: 'true', enabled: true },
    { setting: '0', enabled: true },
    { setting: 'no', enabled: true },
    { setting: 'false', enabled: false },
    { setting: ' FALSE\n', enabled: false },
    { setting: 'False', enabled: false },
  ])('reads $setting as enabled: $enabled', ({ setting, enabled }) => {
    expect(assistantFlagOf(setting)).toBe(enabled);
  });
});
