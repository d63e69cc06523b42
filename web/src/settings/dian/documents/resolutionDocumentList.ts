import { bogotaCalendarParts } from '../../../core/dates/calendarParts';
import { mediumDateText } from '../../../core/dates/spanishDateTexts';
import type { ResolutionDocument } from './resolutionDocumentRecord';
import { resolutionStatusLabels } from './resolutionDocumentTexts';

const megabyte = 1024 * 1024;

export function resolutionSizeText(bytes: number): string {
  return bytes < megabyte ? `${Math.ceil(bytes / 1024)} KB` : `${(bytes / megabyte).toFixed(1)} MB`;
}

/** Size and upload day, as the list shows them under the file name. */
export function resolutionDetailText(document: ResolutionDocument): string {
  const created = new Date(document.createdAt);
  const day = Number.isNaN(created.getTime()) ? '' : mediumDateText(bogotaCalendarParts(created));
  return `${resolutionSizeText(document.fileSizeBytes)} · ${day}`;
}

/** The numbering a complete document authorizes, in one line. */
export function resolutionNumberingText(document: ResolutionDocument): string {
  return `${document.prefix} · Resolución ${document.authorizationNumber} · ${document.rangeFrom}–${document.rangeTo}`;
}

export function resolutionStatusLabel(status: string): string {
  return Object.hasOwn(resolutionStatusLabels, status) ? resolutionStatusLabels[status] : status;
}

/** The list with the answered document first, in place of an older entry of the same id. */
export function withDocumentFirst(documents: readonly ResolutionDocument[], document: ResolutionDocument): ResolutionDocument[] {
  return [document, ...documents.filter((entry) => entry.id !== document.id)];
}
