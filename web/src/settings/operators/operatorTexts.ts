// What the two owner-only sections say, in one place.

export const permissionsTexts = {
  loading: 'Cargando permisos…',
  retry: 'Reintentar',
  retryModules: 'Reintentar módulos',
  saving: 'Guardando…',
  title: '¿Qué verá tu equipo?',
  lead: 'Activa los módulos que necesita cada operador. Dirección siempre ve todo. Gestión de compras permanece exclusiva de Dirección.',
  modulesLoading: 'Cargando módulos del equipo…',
  saveModules: 'Guardar módulos del equipo',
  reportsTitle: 'Información en reportes',
  reportsLead:
    'Costos, utilidad y margen son exclusivos de Dirección. Los permisos de módulos también se verifican en el servidor; las búsquedas compartidas necesarias para vender siguen disponibles.',
  reportsLoading: 'Cargando información de reportes…',
  branchesTitle: 'Sucursales que puede consultar cada operador',
  branchesLead: 'Sin sucursales asignadas, verá solo sus propias ventas.',
  suppliers: 'Proveedores · disponible cuando se habilite el módulo.',
  savePermissions: 'Guardar permisos',
  reportsLoadFailed: 'No pudimos cargar la información de reportes. Intenta de nuevo.',
  modulesLoadFailed: 'No pudimos cargar los módulos del equipo. Reintenta.',
  namesLoadFailed: 'No pudimos cargar los nombres del equipo. Puedes guardar los permisos generales; reintenta para asignar sucursales.',
  modulesSaved: 'Módulos del equipo guardados. Dirección conserva acceso completo.',
  modulesSaveFailed: 'No pudimos guardar los módulos. Revisa tu conexión e intenta de nuevo.',
  permissionsSaved: '¡Listo! Tu equipo tiene la información que necesita para vender.',
  permissionsSaveFailed: 'No se guardaron los permisos. Intenta nuevamente.',
};

export const reportSwitchTexts = {
  operatorsCanViewTeamSales: {
    label: 'Ver ventas de otros operadores en reportes',
    detail: 'Si lo desactivas, cada operador verá únicamente sus ventas.',
  },
  operatorsCanViewOtherBranches: {
    label: 'Ver ventas de otras sucursales en reportes',
    detail: 'Si lo desactivas, el equipo consultará las sucursales que asignes abajo y sus propias ventas.',
  },
} as const;

export const accessTexts = {
  kicker: 'Equipo y seguridad',
  title: 'Accesos de operadores',
  lead: 'Dirección administra el nombre, el correo real y la clave de los operadores de esta empresa. Las claves nunca se muestran ni se guardan en este dispositivo.',
  badge: 'Solo Dirección',
  summaryLabel: 'Resumen de accesos',
  activeTile: 'Operadores activos',
  recoveryTile: 'Con correo de recuperación',
  aliasTile: 'Alias por migrar',
  ctaTitle: '¿Se suma alguien al equipo?',
  ctaLead: 'Crea su acceso de Operador POS desde aquí.',
  create: '+ Crear operador',
  loading: 'Cargando accesos…',
  emptyTitle: 'Aún no hay operadores para administrar.',
  emptyLead: 'Los usuarios activos aparecerán aquí automáticamente.',
  loadFailed: 'No pudimos cargar los accesos del equipo.',
  reload: 'Volver a cargar',
  username: (username: string) => `Usuario: ${username}`,
  email: (email: string) => `Correo: ${email}`,
  emailMissing: 'Pendiente de correo de recuperación',
  recoveryActive: 'Recuperación por correo activa',
  aliasStatus: 'Alias temporal · falta correo real',
  manage: 'Administrar acceso',
  cancel: 'Cancelar',
  close: '×',
  nameField: 'Nombre del operador',
  emailField: 'Correo del operador',
  emailPlaceholder: 'operador@tuempresa.com',
  saving: 'Guardando…',
};

export const createTexts = {
  kicker: 'Nuevo acceso',
  title: 'Crear operador POS',
  closeLabel: 'Cerrar creación de operador',
  usernameField: 'Nombre de usuario',
  usernamePlaceholder: 'ej. laura.caja',
  passwordField: 'Clave inicial',
  confirmationField: 'Confirmar clave',
  lead: 'El usuario y el correo sirven para ingresar. El correo también permite recuperar la clave.',
  submit: 'Crear acceso',
  submitting: 'Creando…',
  created: (displayName: string) => `${displayName} ya puede ingresar al POS. ¡Equipo listo para vender!`,
  failed: 'No pudimos crear el nuevo operador.',
};

export const manageTexts = {
  kicker: 'Acceso de',
  closeLabel: 'Cerrar administración de acceso',
  identityLead: 'Al guardar, este correo reemplaza el alias temporal y se convierte en el usuario real para ingresar y recuperar la clave.',
  saveIdentity: 'Guardar nombre y correo',
  identitySaved: (displayName: string) => `Datos actualizados para ${displayName}. Su correo ya sirve para ingresar y recuperar la clave.`,
  identityFailed: 'No pudimos actualizar los datos del operador.',
  passwordGroup: 'Nueva clave',
  passwordLead: 'La clave anterior no se puede consultar. Escribe una nueva y confírmala para reemplazarla.',
  passwordField: 'Nueva clave',
  confirmationField: 'Confirmar nueva clave',
  savePassword: 'Confirmar nueva clave',
  savingPassword: 'Actualizando…',
  passwordSaved: (displayName: string) => `Clave actualizada para ${displayName}. Ya puede ingresar con su nueva clave.`,
  passwordFailed: 'No pudimos actualizar la clave.',
};

/** The refusals of the create, identity and password forms, in the order they are checked. */
export const operatorCheckTexts = {
  incomplete: 'Completa el nombre, usuario y correo del nuevo operador.',
  username: 'El usuario debe tener entre 3 y 40 caracteres: letras, números, punto, guion o guion bajo.',
  syntheticOnCreate: 'Usa un correo real para recuperar la clave cuando se necesite.',
  shortPassword: 'Usa una clave de al menos 6 caracteres.',
  newPasswordsDiffer: 'Las claves del nuevo operador no coinciden.',
  identityIncomplete: 'Escribe un nombre válido y un correo real del operador.',
  syntheticOnIdentity: 'Reemplaza el alias temporal por un correo real del operador.',
  passwordsDiffer: 'Las claves no coinciden.',
};
