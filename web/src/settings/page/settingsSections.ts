// The headings of the page's sections, in page order.
export interface SectionHeading {
  eyebrow: string;
  title: string;
  description: string;
}

export const sectionHeadings = {
  permissions: { eyebrow: 'Equipo y seguridad', title: 'Permisos', description: 'Elige qué información puede consultar tu equipo.' },
  operatorAccess: { eyebrow: 'Equipo y seguridad', title: 'Accesos de operadores', description: 'Administra nombre, correo y clave de los operadores.' },
  dianActivation: { eyebrow: 'Facturación electrónica', title: 'Activación DIAN', description: 'Configura la facturación electrónica paso a paso.' },
  cashRules: { eyebrow: 'Control diario', title: 'Reglas de caja', description: 'Define la apertura, entrega y saldo inicial de cada caja.' },
  profile: { eyebrow: 'Documentos', title: 'Presentación y datos de factura', description: 'Personaliza la factura y consulta los datos protegidos del RUT.' },
  credit: { eyebrow: 'Cartera', title: 'Ventas a crédito', description: 'Configura plazos, cuotas y protecciones para vender a crédito.' },
  repeatedProducts: { eyebrow: 'Facturación', title: 'Productos repetidos', description: 'Elige qué hacer si vuelves a agregar un producto a la misma factura.' },
  priceRules: { eyebrow: 'Facturación', title: 'Reglas de facturación', description: 'Define cuándo un producto cambia automáticamente de lista según la cantidad.' },
  branches: { eyebrow: 'Operación', title: 'Sucursales', description: 'Puntos desde donde se registra la venta.' },
  locations: { eyebrow: 'Inventario', title: 'Bodegas', description: 'Bodegas disponibles en movimientos e inventario.' },
  sellers: { eyebrow: 'Equipo', title: 'Vendedores', description: 'Personas disponibles al preparar una venta.' },
  'payment-methods': { eyebrow: 'Cobro', title: 'Medios de pago', description: 'Opciones que aparecen al cobrar con otro medio.' },
} as const satisfies Record<string, SectionHeading>;

export const sectionBadges = {
  ownerOnly: 'Solo Dirección',
  dianActivation: 'Producción',
  cashRules: 'Por turno',
  printFormat: (format: string) => (format === 'letter' ? 'Carta' : 'Ticket'),
  credit: (enabled: boolean) => (enabled ? 'Activo' : 'Inactivo'),
  repeatedProducts: (behavior: string) => (behavior === 'separate' ? 'Líneas separadas' : 'Normal'),
} as const;
