// The texts of the list of offline operations to review.
export const offlineConflictsTexts = {
  open: 'Ver operaciones',
  title: 'Operaciones por revisar',
  notResent: 'Estas operaciones no se enviaron al servidor. Vuelve a registrarlas o repórtalas; el programa no las reenvía.',
  loading: 'Cargando operaciones…',
  readFailed: 'No fue posible leer la lista de operaciones.',
  reason: (reason: string) => `Motivo: ${reason}`,
  // Conflicts the desktop marks by itself, when a pulled change contradicts a queued one, are not in the list.
  unlisted: (count: number) =>
    count === 1 ? '1 operación más chocó con cambios de otro equipo.' : `${count} operaciones más chocaron con cambios de otro equipo.`,
} as const;
