// The card's own texts: its messages, checks and the labels of its frame.

export const dianStatusLabels: Record<string, string> = {
  not_started: 'Sin iniciar',
  in_progress: 'En preparación',
  ready_for_tests: 'Listo para pruebas',
  testing: 'Pruebas en curso',
  needs_attention: 'Requiere atención',
  accepted: 'Pruebas aceptadas · confirma en DIAN',
};

export const dianWizardTexts = {
  kicker: 'Módulo automático',
  title: 'Facturación electrónica DIAN',
  lead: 'Configura esta empresa, valida su certificado y envía las pruebas.',
  badge: 'DIAN habilitación · solo pruebas',
  statusLoading: 'Cargando…',
  statusUnavailable: 'No disponible',
  viewOnly: 'Solo un administrador puede activar DIAN. Puedes consultar el avance.',
  stepperLabel: 'Pasos para activar DIAN',
  stepNames: ['Requisitos', 'Portal DIAN', 'Datos seguros', 'Verificar', 'Numeración'],
  loading: 'Cargando activación…',
  saving: 'Guardando…',
  loadFailed: 'No pudimos cargar la activación DIAN.',
  saveFailed: 'No pudimos guardar este paso. Intenta de nuevo.',
  saved: 'Paso guardado. Puedes continuar.',
  confirmPortalAccess: 'Marca la confirmación para indicar que puedes entrar al portal DIAN con la empresa correcta.',
  missingPrefix: 'Falta completar: ',
  rangesDigitsOnly: 'Los rangos DIAN deben contener solo números.',
  rangeOrder: 'El rango inicial no puede superar el rango final.',
  requiredCounts: 'Revisa las tres cantidades requeridas del TestSet.',
  certificateKind: 'Este campo es para el certificado de firma (.p12 o .pfx). Para subir la resolución en PDF, imagen o XML, usa “Cargar resolución DIAN” arriba.',
  certificateSize: 'El certificado supera el tamaño permitido de 280 KB.',
  certificateRead: 'No pudimos leer el certificado seleccionado.',
  preflightRefused: 'No pudimos confirmar la configuración de esta empresa. Vuelve a validarla.',
  preflightFailed: 'No pudimos validar la configuración DIAN.',
  certificateValidUntil: 'Certificado vigente hasta ',
  testSetFailed: 'No pudimos continuar el TestSet DIAN.',
  browserFailed: 'No pudimos abrir el navegador. Abre Chrome, Edge o Safari y entra a',
} as const;

export const step2MissingLabels = {
  softwareModeAssociated: 'confirmación de software asociado',
  softwareId: 'Software ID',
  testSetId: 'TestSet ID',
  testPrefix: 'prefijo de pruebas',
  testAuthorizationNumber: 'número de resolución',
  testRangeFrom: 'rango desde',
  testRangeTo: 'rango hasta',
  testValidFrom: 'vigencia desde',
  testValidUntil: 'vigencia hasta',
} as const;

export const step3MissingLabels = {
  softwarePin: 'PIN del software',
  technicalKey: 'llave técnica',
  certificate: 'certificado digital',
  certificatePassword: 'contraseña del certificado',
  issuerCityCode: 'código DIAN/DANE del municipio',
} as const;
