// The texts of the four catalogue cards and of their removal dialog, word for word.
import type { CatalogKind } from '../../core/records/bootstrapRecords';

export const catalogLabels: Record<CatalogKind, { label: string; cardDescription: string }> = {
  branches: { label: 'Sucursales', cardDescription: 'Puntos desde donde se registra la venta.' },
  locations: { label: 'Bodegas', cardDescription: 'Son las mismas bodegas de Entradas e Inventario.' },
  sellers: { label: 'Vendedores', cardDescription: 'Personas disponibles al preparar una venta.' },
  'payment-methods': { label: 'Medios de pago', cardDescription: 'Aparecen al elegir “Otro medio” en el cobro.' },
};

const lowerCase = (label: string) => label.toLocaleLowerCase('es-CO');

export const catalogTexts = {
  kicker: 'Configuración',
  principal: 'Principal',
  removeLabel: (name: string) => `Eliminar ${name}`,
  newNameLabel: (label: string) => `Nuevo nombre para ${label}`,
  newNamePlaceholder: (label: string) => `Agregar ${lowerCase(label)}`,
  add: '+',
  adding: '…',
} as const;

export const removeDialogTexts = {
  step: (step: 1 | 2) => `Confirmación ${step} de 2`,
  firstTitle: (name: string) => `Quitar ${name}`,
  firstText: (label: string) => `Revisa antes de eliminar este elemento de ${lowerCase(label)}. El historial anterior se conservará.`,
  secondTitle: 'Confirma la eliminación',
  secondText: (name: string) => `${name} dejará de aparecer en nuevas operaciones.`,
  defaultWarning: 'Esta es la opción principal. El sistema protegerá la operación si no existe un reemplazo seguro.',
  cancel: 'Cancelar',
  proceed: 'Continuar',
  confirm: (name: string) => `Sí, eliminar ${name}`,
  removing: 'Eliminando…',
} as const;

/** Names shorter than this (after trimming) are not offered to the server. */
export const minimumOptionNameLength = 2;
