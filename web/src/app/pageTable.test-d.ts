// Checked by `npm run typecheck`: the page table accepts a page only when the
// inputs of its task satisfy the page's props.
import { lazy } from 'react';
import type { TenantBranding } from '../core/theme/tenantBranding';
import type { TaskPages } from '../core/workspace/taskPages';
import type { WorkspaceTaskInputs } from './taskPageInputs';

function SalePage(_: { tenantId: string; isActive: boolean; onOpenCash?: () => void }) {
  return null;
}
function CustomersPage(_: { tenantId: string; view: 'ranking' | 'portfolio' | 'advances' }) {
  return null;
}
function BrandedPage(_: { branding: TenantBranding }) {
  return null;
}

({
  facturacion: SalePage,
  clientes: CustomersPage,
  cartera: lazy(async () => ({ default: CustomersPage })),
  'reporte-ventas': BrandedPage,
}) satisfies TaskPages<WorkspaceTaskInputs>;

({
  // @ts-expect-error a tenant id is text
  facturacion: (_: { tenantId: number }) => null,
  // @ts-expect-error the invoice corrections get no view
  'modificar-facturas': CustomersPage,
  // @ts-expect-error the product form gets no branding
  crear: BrandedPage,
  // @ts-expect-error a lazy page is held to the same inputs
  'cuadre-caja': lazy(async () => ({ default: CustomersPage })),
  // @ts-expect-error the customers page must take each of its views
  clientes: (_: { view: 'ranking' }) => null,
}) satisfies TaskPages<WorkspaceTaskInputs>;

({
  // @ts-expect-error the cash task may be missing, so the sale page cannot count on opening it
  facturacion: (_: { onOpenCash: () => void }) => null,
}) satisfies TaskPages<WorkspaceTaskInputs>;
