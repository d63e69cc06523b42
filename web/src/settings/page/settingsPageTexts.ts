// The texts of the settings frame and of its catalogue actions, word for word.
export const settingsPageTexts = {
  kicker: 'Tu negocio, tus reglas',
  title: 'Configuración',
  lead: 'Lo que guardes aquí aparecerá como opción al momento de vender.',
  undo: 'Deshacer',
  loadFailed: 'No pudimos cargar la configuración.',
  disclosureLabel: (title: string) => `Abrir o cerrar configuración: ${title}`,
  added: (name: string) => `${name} quedó disponible en Facturación.`,
  addFailed: 'No pudimos guardar la opción.',
  removed: (name: string) => `${name} ya no aparecerá en nuevas operaciones.`,
  removeFailed: 'No pudimos eliminar la opción.',
  restored: (name: string) => `${name} volvió a estar disponible.`,
  undoFailed: 'No pudimos deshacer la eliminación.',
} as const;
