/**
 * The page's one-write-at-a-time runner, handed to the dialogs: it resolves false when ignored
 * (another write running) or failed, true after the action and the snapshot reload succeeded.
 * An action refuses by throwing an Error whose message the page shows.
 */
export type RunDeliveryAction = (action: () => Promise<void>, successText: string) => Promise<boolean>;
