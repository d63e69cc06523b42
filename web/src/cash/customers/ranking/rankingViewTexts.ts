// The words of "Mis clientes" and of a customer's history, as the operator reads them.
import { countText } from '../../../core/text/countText';

export const rankingViewTexts = {
  kicker: 'Relaciones que regresan',
  title: 'Mis clientes',
  lead: 'Reconoce a tus mejores clientes y descubre la próxima venta que puedes ganar.',
  newCustomer: '+ Nuevo cliente',
  searchLabel: 'Buscar clientes',
  searchPlaceholder: 'Busca por nombre, cédula, NIT o teléfono',
  historicalNote:
    'Ranking: ventas de Tendral + FV históricas. Para cada FV usamos el saldo importado como valor de referencia, no el total de la factura original.',
  noRows: 'No encontramos clientes con esa búsqueda.',
  figures: {
    top: 'Cliente #1',
    topEmpty: 'Por descubrir',
    topEmptyHint: 'Registra la primera venta',
    average: 'Valor por cliente',
    averageHint: 'promedio entre quienes ya compraron',
    returning: 'Clientes que regresan',
    returningShare: (percent: number) => `${percent}% de tu base`,
    returningEmpty: 'Aún sin historial',
    comeback: 'Oportunidades de regreso',
    comebackHint: 'clientes para volver a contactar',
    comebackNone: 'tu base está activa',
  },
  row: {
    noPhone: 'Sin teléfono',
    rankingValue: 'Valor para ranking',
    purchases: (count: number) => countText(count, 'compra', 'compras'),
    score: (score: number) => `· Puntaje ${score}/100`,
    classification: 'Clasificación',
    noRanking: 'Sin ranking',
    grouped: (count: number) => countText(count, 'venta agrupada', 'ventas agrupadas'),
    portfolio: 'Cartera',
    upToDate: 'Al día',
    payments: (count: number) => countText(count, 'abono', 'abonos'),
    noPayments: 'Sin historial de pagos',
  },
};
