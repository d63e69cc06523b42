// @vitest-environment node
import { checkRutFile } from './checkRutFile';

describe('checkRutFile', () => {
  const eightMiB = 8_388_608;
  it.each([
    ['application/pdf', eightMiB, null],
    ['image/jpeg', 1, null],
    ['image/png', 1, null],
    ['image/webp', 1, null],
    ['application/pdf', eightMiB + 1, 'El RUT debe pesar menos de 8 MB.'],
    ['image/gif', 1, 'Sube el RUT en PDF, JPG, PNG o WEBP.'],
    ['', 1, 'Sube el RUT en PDF, JPG, PNG o WEBP.'],
  ])('%s of %i bytes', (type, size, expected) => {
    expect(checkRutFile({ type, size })).toBe(expected);
  });
});
