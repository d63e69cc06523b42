// The suggestion bar of the tasks where the assistant has something specific to offer.

export interface AssistantNudgeText {
  button: string;
  prompt: string;
}

export const assistantNudges: Readonly<Record<string, AssistantNudgeText>> = {
  cartera: { button: 'Priorizar cobros vencidos', prompt: 'Analiza mi cartera y dime qué cobros debería priorizar y por qué.' },
  clientes: { button: 'Entender mis clientes', prompt: 'Analiza mis clientes y dame hallazgos útiles para atenderlos mejor.' },
  'cuadre-caja': {
    button: 'Diagnosticar este cuadre',
    prompt: 'Mi caja no cuadra. Analiza los valores que tengo visibles y dime qué revisar.',
  },
  facturacion: { button: 'Ayuda con esta venta', prompt: 'Ayúdame con la facturación en la pantalla actual.' },
  inventario: { button: 'Analizar inventario', prompt: 'Analiza mi inventario actual y dime qué requiere atención primero.' },
  'reporte-ventas': {
    button: 'Encontrar oportunidades',
    prompt: 'Analiza mis ventas y dame recomendaciones concretas basadas en mis datos.',
  },
};

/** The three questions the panel offers while the transcript holds only the welcome. */
export const assistantSuggestions = ['¿Cómo está mi inventario?', '¿Cuánta cartera vencida tengo?', '¿Cómo van mis ventas?'] as const;
