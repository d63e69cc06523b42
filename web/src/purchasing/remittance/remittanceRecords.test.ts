// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { canSaveRemittance, declarableStatuses, type RemittanceDraft } from './remittanceRecords';

const ready: RemittanceDraft = { status: 'remitted', reference: 'Formulario 350-2026', confirmed: true };

describe('saving a remittance declaration', () => {
  it.each([
    { case: 'a chosen status, a long enough reference and the check', draft: ready, saving: false, allowed: true },
    { case: 'exactly 8 characters after trimming', draft: { ...ready, reference: '  12345678  ' }, saving: false, allowed: true },
    { case: '7 characters after trimming', draft: { ...ready, reference: '   1234567   ' }, saving: false, allowed: false },
    { case: 'exactly 200 characters', draft: { ...ready, reference: 'x'.repeat(200) }, saving: false, allowed: true },
    { case: '201 characters', draft: { ...ready, reference: 'x'.repeat(201) }, saving: false, allowed: false },
    { case: 'no status chosen', draft: { ...ready, status: '' as const }, saving: false, allowed: false },
    { case: 'the check not ticked', draft: { ...ready, confirmed: false }, saving: false, allowed: false },
    { case: 'a save already running', draft: ready, saving: true, allowed: false },
  ])('$case → allowed $allowed', ({ draft, saving, allowed }) => {
    expect(canSaveRemittance(draft, saving)).toBe(allowed);
  });

  it.each([
    { stored: 'unknown' as const, offered: ['unremitted', 'remitted'] },
    { stored: 'unremitted' as const, offered: ['unremitted', 'remitted'] },
    { stored: 'remitted' as const, offered: ['remitted'] },
  ])('a withholding stored "$stored" may be declared $offered', ({ stored, offered }) => {
    expect(declarableStatuses(stored)).toEqual(offered);
  });
});
