import { nitProblem } from '../../taxIdentity/nitCheck';
import type { SetupDraft } from './setupDraft';
import { validateSetupUsers } from './setupValidation';

export type SetupStepKey = 'users' | 'business' | 'operation' | 'payments' | 'cash' | 'documents' | 'dian' | 'review' | 'create';

export interface SetupStep {
  key: SetupStepKey;
  eyebrow: string;
  title: string;
  navLabel: string;
  description: string;
}

export const setupSteps: readonly SetupStep[] = [
  {
    key: 'users',
    eyebrow: 'Tu equipo',
    title: 'Crea los accesos de tu tenant',
    navLabel: 'Usuarios',
    description: 'Crea primero a Dirección y suma las personas que operarán el POS. Cada una tendrá su propio acceso.',
  },
  {
    key: 'business',
    eyebrow: 'Tu identidad',
    title: 'Cuéntanos de tu negocio',
    navLabel: 'Negocio',
    description: 'Sube tu RUT o completa los datos clave para dejar bien identificado tu negocio.',
  },
  {
    key: 'operation',
    eyebrow: 'Tu operación',
    title: 'Así trabajas cada día',
    navLabel: 'Operación',
    description: 'Solo necesitamos tu punto de partida. Podrás crecer desde Configuración.',
  },
  {
    key: 'payments',
    eyebrow: 'Tus ventas',
    title: '¿Cómo recibes el dinero?',
    navLabel: 'Cobros',
    description: 'Activa solo lo que realmente usas. Menos opciones hacen más rápido el cobro.',
  },
  {
    key: 'cash',
    eyebrow: 'Tu control',
    title: 'Dejemos lista la caja',
    navLabel: 'Caja',
    description: 'Una regla clara hoy evita diferencias y dolores de cabeza mañana.',
  },
  {
    key: 'documents',
    eyebrow: 'Tu marca',
    title: 'Haz tuyos los documentos',
    navLabel: 'Documentos',
    description: 'Elige el formato predeterminado y el mensaje que acompañará cada venta.',
  },
  {
    key: 'dian',
    eyebrow: 'Facturación electrónica',
    title: '¿En qué punto estás con la DIAN?',
    navLabel: 'DIAN',
    description: 'Elige la ruta correcta; no necesitas resolverlo todo en este momento.',
  },
  {
    key: 'review',
    eyebrow: 'Casi terminamos',
    title: 'Revisa tu Tendral POS',
    navLabel: 'Revisión',
    description: 'Confirma que todo tenga sentido antes de activar tu cuenta.',
  },
  {
    key: 'create',
    eyebrow: 'Activa tu cuenta',
    title: 'Crea tu POS',
    navLabel: 'Activación',
    description: 'Un último paso: creamos tu negocio, sus usuarios y su primera sede.',
  },
];

export const setupStepCount = setupSteps.length;

/** The review's forward button, which leads to the creation step. */
export const setupReviewForwardLabel = 'Todo listo, continuar';

const filled = (value: string) => value.trim() !== '';
const businessEmailShape = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

/** The typed NIT, blanks aside, passes the DIAN's check, together with its check digit when one is given. */
export function isSetupNitValid(draft: Pick<SetupDraft, 'nit' | 'verificationDigit'>): boolean {
  return nitProblem(draft.nit.trim(), draft.verificationDigit) === null;
}

export function isSetupStepComplete(key: SetupStepKey, draft: SetupDraft): boolean {
  switch (key) {
    case 'users':
      return validateSetupUsers(draft.users);
    case 'business':
      return (
        [draft.address, draft.businessName, draft.city, draft.department, draft.legalName].every(filled) &&
        businessEmailShape.test(draft.businessEmail.trim()) &&
        isSetupNitValid(draft)
      );
    case 'operation':
      return filled(draft.branchName) && filled(draft.warehouseName);
    case 'payments':
      return draft.paymentMethods.length > 0;
    case 'cash':
      return /^\d+$/.test(draft.initialCashBalance || '0');
    case 'documents':
      return filled(draft.invoiceMessage);
    case 'dian':
    case 'review':
    case 'create':
      return true;
  }
}

/**
 * A step may be chosen in the side navigation when it is not beyond both the
 * current step and the first incomplete one: no skipping over an unfinished step.
 */
export function canChooseSetupStep(target: number, current: number, draft: SetupDraft): boolean {
  const firstIncomplete = setupSteps.findIndex((step) => !isSetupStepComplete(step.key, draft));
  const reachable = Math.max(current, firstIncomplete === -1 ? setupStepCount - 1 : firstIncomplete);
  return target >= 0 && target <= reachable;
}

export function setupStepFooterText(complete: boolean): string {
  return complete ? 'Bien. Este paso ya está listo.' : 'Completa los campos marcados para continuar.';
}

/** How far along the narrow progress line is, in whole percent. */
export function setupProgressPercent(index: number): number {
  return Math.round(((index + 1) / setupStepCount) * 100);
}
