// What the workspace shows when a page, or the application itself, fails while it is drawn.
export const failureTexts = {
  pageTitle: 'Esta tarea tuvo un problema',
  pageSentence: 'No pudimos mostrar esta pantalla. Tus otras pestañas siguen abiertas con su trabajo.',
  pageRetry: 'Reintentar',
  appTitle: 'Tendral POS tuvo un problema',
  appSentence: 'Recarga la aplicación para seguir trabajando.',
  appReload: 'Recargar',
} as const;
