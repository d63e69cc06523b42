// What a transfer confirmation sends, and the request id that goes with it. The id is made at the
// first confirmation and reused by every retry, so a confirmation whose answer was lost is applied
// once; any change of the content drops it (and the success text of the last transfer with it).
import type { CreateTransferRequest } from './transferRecords';
import type { TransferDraftLine } from './transferLines';

export interface TransferDraft {
  originId: string;
  destinationId: string;
  lines: TransferDraftLine[];
  note: string;
  requestId: string | null;
  success: string | null;
}

export type TransferDraftAction =
  | { type: 'origin'; originId: string }
  | { type: 'destination'; destinationId: string }
  | { type: 'note'; note: string }
  | { type: 'lines'; lines: TransferDraftLine[] }
  /** The id to send: the held one, else `newId`. */
  | { type: 'confirm'; newId: string }
  | { type: 'saved'; success: string };

export const emptyTransferDraft: TransferDraft = { originId: '', destinationId: '', lines: [], note: '', requestId: null, success: null };

const dropped = { requestId: null, success: null };

export function transferDraftReducer(draft: TransferDraft, action: TransferDraftAction): TransferDraft {
  switch (action.type) {
    case 'origin':
      return { ...draft, ...dropped, originId: action.originId, lines: [] };
    case 'destination':
      return { ...draft, ...dropped, destinationId: action.destinationId };
    case 'note':
      return { ...draft, ...dropped, note: action.note };
    case 'lines':
      return { ...draft, ...dropped, lines: action.lines };
    case 'confirm':
      return draft.requestId ? draft : { ...draft, requestId: action.newId };
    case 'saved':
      return { ...draft, lines: [], note: '', requestId: null, success: action.success };
  }
}

/** Whether the draft can be reviewed: lines and two different locations. */
export function isTransferReady(draft: TransferDraft): boolean {
  return draft.lines.length > 0 && draft.originId !== '' && draft.destinationId !== '' && draft.originId !== draft.destinationId;
}

export function transferRequestOf(draft: TransferDraft, requestId: string): CreateTransferRequest {
  return {
    requestId,
    originId: draft.originId,
    destinationId: draft.destinationId,
    lines: draft.lines.map((line) => ({ productId: line.product.id, quantity: line.quantity })),
    note: draft.note,
  };
}
