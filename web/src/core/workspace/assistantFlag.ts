// The assistant ships switched on; a build turns it off only by saying so.
export function assistantFlagOf(setting: string | undefined): boolean {
  return (setting ?? '').trim().toLowerCase() !== 'false';
}
