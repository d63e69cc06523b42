// The assistant's first message in a tenant's transcript: the long greeting on the tenant's
// first visit in this browser, the short one afterwards.

export function welcomeMessage(tenantName: string, firstVisit: boolean): string {
  return firstVisit
    ? `¡Bienvenido a Tendral POS, ${tenantName}! Soy Tendral AI. Estoy aquí para ayudarte a usar el sistema y entender tu negocio. Puedes preguntarme sobre inventario, clientes, ventas, cartera, vencimientos y alertas, según tus permisos. Si algo no funciona, también te ayudo a reportarlo. Puedes escribirme o enviarme una nota de voz.`
    : `Hola, soy Tendral AI. Puedo ayudarte con el POS y, según tus permisos, revisar inventario, clientes, ventas y cartera de ${tenantName}.`;
}
