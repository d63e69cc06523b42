// The list of recent sales under the search field: typing only narrows what was loaded. This
// filter lower-cases without folding accents, unlike the product searches.
const recentSalesLimit = 30;

/** At most 30 sales, in the order given, whose "number customer" holds the text, case aside. */
export function recentSales<S extends { number: string; customerName: string }>(sales: readonly S[], searchText: string): S[] {
  const query = searchText.toLowerCase();
  const shown: S[] = [];
  for (const sale of sales) {
    if (!`${sale.number} ${sale.customerName}`.toLowerCase().includes(query)) continue;
    shown.push(sale);
    if (shown.length === recentSalesLimit) break;
  }
  return shown;
}
