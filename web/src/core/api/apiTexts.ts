// The texts of the remote API client, shown to the operator unchanged.
export const apiTexts = {
  notConfigured: 'La conexión segura del negocio todavía no está configurada en este ambiente.',
  signInFirst: 'Inicia sesión antes de continuar.',
  networkFailure: 'No pudimos conectar con el servidor. Revisa la conexión.',
  defaultFailure: 'No pudimos completar la operación. Intenta nuevamente.',
  invalidAnswer: 'El servidor no devolvió una respuesta válida.',
  permissionsChanged: 'Los permisos cambiaron. Vuelve a consultar.',
  sessionChanged: 'La sesión cambió. Vuelve a consultar.',
  nothingCachedOffline: 'Conecta este equipo una vez para descargar los datos necesarios.',
} as const;
