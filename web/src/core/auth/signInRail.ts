import type { RailTexts } from './AuthLayout';

const security = 'Conexión segura · Tus datos están protegidos';

/** The greeting of the sign-in rail by the local hour when the screen is drawn. */
export function signInRail(hour: number): RailTexts {
  if (hour < 12) {
    return { greeting: 'BUENOS DÍAS', heading: 'Que hoy se venda solo.', paragraph: 'Tu caja está lista para empezar un gran día.', security };
  }
  if (hour < 19) {
    return {
      greeting: 'BUENAS TARDES',
      heading: 'La mejor venta es la que sigue.',
      paragraph: 'Vuelve a tu caja: la tarde todavía tiene muchos clientes por atender.',
      security,
    };
  }
  return { greeting: 'BUENAS NOCHES', heading: 'Cierra el día con broche de oro.', paragraph: 'Tu caja sigue lista para las últimas ventas del día.', security };
}

export const recoveryRail: RailTexts = {
  greeting: 'ACCESO SEGURO',
  heading: 'Tu próxima venta está esperando.',
  paragraph: 'Recupera tu cuenta en pocos pasos y vuelve a tu negocio.',
  security: 'El enlace es personal y de un solo uso.',
};
