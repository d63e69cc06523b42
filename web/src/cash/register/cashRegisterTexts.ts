// Every text of the cash register page, in one place so a reader sees them side by side.

const plural = (count: number, one: string, many: string) => (count === 1 ? one : many);

export const cashRegisterTexts = {
  taskId: 'cuadre-caja',
  taskLabel: 'Cuadre de caja',
  kicker: 'Control del turno',
  title: 'Cuadre de caja',
  leadUnopened: 'Abre tu caja, vende con confianza y cierra sin sorpresas.',
  leadOpen: (responsible: string, register: string, shift: number, documents: number) =>
    `${responsible} · ${register} · Turno ${shift} · ${documents} ventas`,
  leadClosed: 'Turno cerrado y respaldado. Misión cumplida por hoy.',
  responsibleMissing: 'Responsable no registrado',
  defaultRegisterName: 'Caja 1',

  viewCurrent: 'Caja actual',
  badge: { open: 'Caja abierta', closed: 'Caja cerrada', unopened: 'Caja sin abrir' },

  branchLabel: 'Sucursal',
  branchAccessibleName: 'Sucursal o caja',
  responsibleLabel: 'Responsable de turno',
  responsibleUnassigned: 'Por asignar',
  dateLabel: 'Fecha',

  pendingTitle: 'Encontramos un turno anterior pendiente de cierre',
  pendingText: (register: string, date: string, sales: number, responsible: string) =>
    `Nada se perdió: la ${register} del ${date} sigue protegida con ${sales} ${plural(sales, 'venta', 'ventas')}. Quedó a cargo de ${responsible}.`,
  pendingAction: 'Cuéntala y ciérrala para abrir el turno de hoy.',

  opening: {
    kicker: 'Abrir turno de caja',
    title: 'Conteo de apertura',
    lead: 'El saldo esperado viene del cierre anterior o, en la primera apertura, del saldo autorizado. Cuenta el efectivo que recibes.',
    responsibleTitle: 'Responsable de turno',
    responsibleQuestion: '¿Quién queda a cargo de esta caja?',
    responsiblePlaceholder: 'Escribe el nombre completo',
    responsibleHint: 'Este nombre quedará guardado en el turno y sus comprobantes.',
    countedTitle: 'Base contada',
    noteLabel: 'Nota para Dirección (opcional)',
    notePlaceholder: 'Ej. faltan $5.000 de la base recibida; Dirección podrá revisarlo.',
    noteHint: 'La novedad quedará registrada y, si la regla del tenant lo permite, podrás abrir sin frenar el día.',
    submit: 'Abrir caja y empezar a vender',
    submitting: 'Abriendo caja…',
  },

  initialBalance: {
    editableTitle: 'Autoriza el saldo inicial',
    editableText: 'Solo el Propietario puede hacerlo. Se guardará una vez y quedará bloqueado al abrir la caja.',
    inputLabel: 'Saldo inicial de la caja',
    submit: 'Autorizar y bloquear saldo',
    submitting: 'Autorizando…',
    pendingTitle: 'Saldo inicial pendiente',
    pendingText: 'Pídele al Propietario o Super Admin que lo autorice una sola vez para esta sede.',
    pendingTag: 'Protegido',
    authorizedTitle: 'Saldo inicial autorizado',
    authorizedText: 'Quedó protegido para esta sede y no podrá cambiarse después de abrir la caja.',
  },

  counter: {
    bills: 'Billetes',
    coins: 'Monedas',
    hint: 'Usa − / + o escribe el total y presiona Enter.',
    remove: (isCoin: boolean, label: string) => (isCoin ? `Quitar una moneda de ${label}` : `Quitar un billete de ${label}`),
    add: (isCoin: boolean, label: string) => (isCoin ? `Agregar una moneda de ${label}` : `Agregar un billete de ${label}`),
    count: (isCoin: boolean, label: string) => (isCoin ? `Cantidad de monedas de ${label}` : `Cantidad de billetes de ${label}`),
    total: (isCoin: boolean, label: string) => (isCoin ? `Valor total en monedas de ${label}` : `Valor total en billetes de ${label}`),
    notMultiple: (label: string) => `Usa un múltiplo exacto de ${label}.`,
  },

  difference: {
    matchedOpening: 'Base lista para empezar',
    matchedClosing: '¡Todo cuadra!',
    matchedText: 'Buen comienzo: las cuentas están claras.',
    missing: 'Falta efectivo',
    surplus: 'Hay efectivo de más',
    unmatchedText: 'Vuelve a contar. Si persiste, deja una explicación para el administrador.',
    expectedOpening: 'Saldo anterior',
    expectedClosing: 'Esperado',
    counted: 'Contado',
  },

  closing: {
    kicker: (step: number) => `Paso ${step} de 3 · Cerrar caja`,
    titles: ['Cuenta el efectivo real', 'Revisa los movimientos', 'Confirma el resultado'],
    leads: [
      'Cuenta lo que quedó en el cajón, sin descontar la base.',
      'Las ventas llegan solas. Agrega solo ingresos o gastos de caja externos.',
      'El efectivo contado queda para el siguiente turno. Si retiras una parte, ajusta el saldo y registra su destino.',
    ],
    stepper: 'Progreso del cierre',
    countedTitle: 'Efectivo contado',
    back: 'Volver',
    next: 'Continuar',
    close: 'Cerrar caja · F2',
  },

  safeguarded: {
    title: 'Efectivo en resguardo (opcional)',
    text: 'Dinero retirado del cajón y guardado en caja fuerte u otro lugar seguro. Sigue siendo dinero del negocio y no cuenta como gasto.',
    inputLabel: 'Efectivo en resguardo',
  },

  registered: {
    title: 'Lo que registró el POS',
    openingBase: 'Base de apertura',
    cashSales: (count: number) => `Ventas en efectivo (${count})`,
    electronic: (count: number) => `Factura electrónica (${count})`,
    remittances: (count: number) => `Remisiones (${count})`,
    cashCollections: (count: number) => `Cobros de cartera en efectivo (${count})`,
    otherMedia: 'Otros medios',
    otherMediaCollections: 'Cobros de cartera · otros medios',
    ownCredit: 'Crédito propio',
    totalSales: 'Venta total',
    returns: (count: number) => `Devoluciones / notas crédito (${count})`,
    netSales: 'Venta neta',
    voids: (count: number) => `Anulaciones / correcciones de este turno (${count})`,
    voidsNote:
      'El ajuste se registra en este turno. El cierre original no se modifica; la devolución de efectivo se registra una sola vez.',
    returnsNote:
      'La nota crédito reduce la venta neta, pero no saca efectivo del cajón. El efectivo esperado solo cambia si registras una salida real de dinero.',
    totalCollections: 'Recaudo total de cartera',
    safeguarded: 'Efectivo en resguardo',
  },

  salesList: {
    summary: (count: number) => `Ver ventas de este turno (${count})`,
    electronic: 'Factura electrónica',
    remittance: 'Remisión',
    empty: 'Aún no hay ventas en este turno.',
  },

  adjustments: {
    incomeTitle: 'Otros ingresos en efectivo',
    expenseTitle: 'Gastos o retiros en efectivo',
    conceptPlaceholder: 'Concepto',
    conceptLabel: (title: string) => `Concepto de ${title}`,
    amountPlaceholder: '$ 0',
    amountLabel: (title: string) => `Valor de ${title}`,
    add: '+ Agregar',
    remove: (concept: string) => `Quitar ${concept}`,
    empty: 'Nada adicional por ahora.',
  },

  nextShift: {
    title: 'Prepara el próximo turno',
    text: 'Por defecto, todo el efectivo contado pasa al siguiente turno. Solo cambia el saldo si retiras dinero de esta caja.',
    baseLabel: 'Base que entregas al siguiente turno',
    baseTooHigh: 'La base no puede ser mayor que el efectivo contado en caja.',
    withdrawalTitle: 'Dinero que sale de esta caja',
    withdrawalText: 'Es la diferencia entre el efectivo contado y la base que recibe el siguiente turno.',
    destination: '¿A dónde va?',
    bankDeposit: 'Depósito bancario',
    otherWithdrawal: 'Otro retiro o resguardo',
    justificationLabel: 'Explica la diferencia *',
    justificationPlaceholder: 'Ej. moneda encontrada al volver a contar',
  },

  confirmation: {
    title: (branch: string) => `Cerrar caja de ${branch}`,
    kicker: 'Confirmación final',
    text: 'Este cierre queda protegido. Puedes seguir vendiendo: las ventas realizadas sin caja abierta quedarán pendientes y se incluirán una sola vez cuando se abra el siguiente turno.',
    expected: 'Efectivo esperado',
    counted: 'Efectivo contado',
    safeguarded: 'Efectivo en resguardo',
    difference: 'Diferencia',
    base: 'Base del siguiente turno',
    withdrawal: 'Dinero que sale de caja',
    destination: (destination: string) => `Destino: ${destination}`,
    keepReviewing: 'Seguir revisando',
    confirm: 'Sí, cerrar caja',
    confirming: 'Cerrando…',
  },

  closed: {
    kicker: 'Turno terminado',
    title: '¡Caja cerrada y día bajo control!',
    text: 'La información quedó guardada y Facturación ya está protegida.',
    netSales: 'Venta neta',
    returns: (count: number) => `Devoluciones (${count})`,
    collections: 'Recaudo de cartera',
    counted: 'Efectivo contado',
    expected: 'Efectivo esperado',
    difference: 'Diferencia',
    base: 'Base de mañana',
    bankWithdrawal: 'Retiro para banco',
    withdrawal: 'Retiro de caja',
    safeguarded: 'Efectivo en resguardo',
    nextShift: 'Abrir un nuevo turno de caja',
  },

  messages: {
    initialBalanceAuthorized: 'Saldo inicial autorizado. La caja ya está lista para su primera apertura.',
    closed: 'Caja cerrada. Gran trabajo: el turno quedó claro y seguro.',
    baseAboveCounted: 'La base del siguiente turno no puede superar el efectivo contado.',
    branchesFailed: 'No pudimos cargar las sucursales.',
    statusFailed: 'No pudimos consultar la caja.',
    openFailed: 'No pudimos abrir la caja.',
    initialBalanceFailed: 'No pudimos autorizar el saldo inicial.',
    closeFailed: 'No pudimos cerrar la caja.',
  },
} as const;
