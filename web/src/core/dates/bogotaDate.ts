import { bogotaCalendarParts } from './calendarParts';

const padded = (value: number, digits: number) => String(value).padStart(digits, '0');

/** Business dates are calendar dates in Colombia, whatever the device's zone, as YYYY-MM-DD. */
export function bogotaDate(instant: Date = new Date()): string {
  const { year, month, day } = bogotaCalendarParts(instant);
  return `${padded(year, 4)}-${padded(month, 2)}-${padded(day, 2)}`;
}
