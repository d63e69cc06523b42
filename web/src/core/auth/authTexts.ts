// The texts of the authentication gate and its screens.
export const authTexts = {
  signInFailed: 'Usuario o contraseña incorrectos. Revisa e intenta de nuevo.',
  signInSucceeded: 'Acceso correcto. Estamos preparando tu tenant.',
  // A sign-in that got no answer is no wrong password.
  serviceUnreachable: 'No pudimos conectar con el servicio. Revisa tu conexión e inténtalo de nuevo.',
  offlineOffer: 'Si ya abriste caja en este equipo, puedes trabajar sin conexión con el mismo usuario y clave.',
  offlineOfferButton: 'Trabajar sin conexión',
  backToSignIn: 'Volver al inicio de sesión',
  membershipsFailed: 'No pudimos consultar las empresas asignadas a tu usuario.',
  recoverySent: 'Si el correo está registrado, recibirás un enlace seguro para crear una nueva clave.',
  recoveryFailed: 'No pudimos enviar el correo en este momento. Intenta nuevamente.',
  newPasswordTooShort: 'Usa una clave de al menos 6 caracteres.',
  passwordsDiffer: 'Las claves no coinciden.',
  newPasswordFailed: 'No pudimos guardar la nueva clave. Solicita otro enlace.',
  offlineExpired: 'La autorización offline venció. Conéctate para renovarla.',
  offlineRefused: 'No pudimos desbloquear este equipo.',
  offlineTenantLocked: 'Sin conexión solo puedes trabajar en la empresa desbloqueada en este equipo. Conéctate para cambiar de empresa.',
  unnamedUser: 'Usuario autenticado',
} as const;

export const sessionPhaseTexts = {
  checking: { text: 'Comprobando tu sesión…', progress: 28 },
  'loading-access': { text: 'Validando tu empresa y permisos…', progress: 72 },
} as const;

export const accessNotices = {
  'configuration-error': { title: 'Acceso no configurado', message: 'Faltan las variables de Supabase para este ambiente.' },
  'access-error': { title: 'No pudimos validar el acceso' },
  'no-access': { title: 'Sin empresa asignada', message: 'Tu cuenta existe, pero todavía no pertenece a ningún tenant.' },
} as const;
