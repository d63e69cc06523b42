// The texts of creating a tenant; several begin "El tenant fue creado": it exists, but the person must sign in.
export const provisionTexts = {
  incompleteDraft: 'Completa los usuarios, sus correos, el NIT o cédula y los datos del negocio antes de crear el tenant.',
  unreachable: 'No pudimos conectar con la creación segura del tenant. Revisa tu conexión e intenta nuevamente.',
  refused: 'No pudimos crear el tenant. Intenta nuevamente.',
  notAnObject: 'El tenant fue creado sin una confirmación válida.',
  unexpectedShape: 'La confirmación del tenant no tiene el formato esperado.',
  noHostedClient: 'El tenant fue creado, pero este navegador no tiene configurado el acceso. Ingresa con el usuario de Dirección.',
  sessionRefused: 'El tenant fue creado, pero no pudimos abrir su sesión. Ingresa con el correo o usuario de Dirección.',
} as const;
