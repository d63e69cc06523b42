// @vitest-environment node
import { isoOfTypedDate, shapeTypedDate, typedDateText } from './typedDate';

describe('a typed date', () => {
  it.each([
    ['09/03/2026', '2026-03-09'],
    ['9/3/2026', '2026-03-09'],
    [' 31/12/2026 ', '2026-12-31'],
    ['2026-03-09', '2026-03-09'],
    ['29/02/2028', '2028-02-29'],
    ['29/02/2026', ''],
    ['31/04/2026', ''],
    ['13/13/2026', ''],
    ['09/03/26', ''],
    ['09/03', ''],
    ['03-09-2026', ''],
    ['2026-02-30', ''],
    ['', ''],
  ])('%j reads %j', (typed, iso) => {
    expect(isoOfTypedDate(typed)).toBe(iso);
  });

  it.each([
    ['2026-03-09', '09/03/2026'],
    ['', ''],
    ['2026-13-01', ''],
  ])('the value %j shows %j', (iso, text) => {
    expect(typedDateText(iso)).toBe(text);
  });

  it.each([
    // [typed, before the keystroke, shown]
    ['0', '', '0'],
    ['09', '0', '09/'],
    ['09/0', '09/', '09/0'],
    ['09/03', '09/0', '09/03/'],
    ['09/03/2026', '09/03/202', '09/03/2026'],
    ['09032026', '', '09/03/2026'],
    ['09/03/20261', '09/03/2026', '09/03/2026'],
    ['9/', '9', '9/'],
    ['9/3/2026', '9/3/202', '9/3/2026'],
    ['09//', '09/', '09/'],
    ['09/0a', '09/0', '09/0'],
    // Deleting the slash that came by itself does not bring it back.
    ['09', '09/', '09'],
    ['2026-03-09', '', '2026-03-09'],
  ])('typing %j over %j shows %j', (typed, previous, shown) => {
    expect(shapeTypedDate(typed, previous)).toBe(shown);
  });
});
