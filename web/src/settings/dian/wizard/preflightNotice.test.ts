// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { preflightNotice } from './preflightNotice';

const passed = { tenantId: 'tenant-demo', ready: true, notice: 'Configuración lista.', certificate: { validUntil: '2027-03-01T02:00:00Z' } };

describe('the notice of a validation', () => {
  it.each<[string, typeof passed, string | null]>([
    // 02:00 UTC on 1 March is still 28 February in Bogotá.
    ['writes the end date of the certificate in Bogotá', passed, 'Configuración lista. Certificado vigente hasta 28/2/2027.'],
    ['refuses a ready answer of another tenant', { ...passed, tenantId: 'tenant-otro' }, null],
    ['refuses an answer that is not ready', { ...passed, ready: false }, null],
  ])('%s', (_case, result, notice) => {
    expect(preflightNotice(result, 'tenant-demo')).toBe(notice);
  });
});
