import { BoxIcon, ChartIcon, DocumentIcon, EntryIcon, ExitIcon, PlusIcon, SettingsIcon, UsersIcon } from '../theme/icons';
import type { TaskId } from './workspaceTasks';

export function TaskIcon({ taskId }: { taskId: TaskId }) {
  switch (taskId) {
    case 'facturacion':
    case 'devoluciones-venta':
      return <DocumentIcon />;
    case 'inventario':
      return <BoxIcon />;
    case 'crear':
      return <PlusIcon />;
    case 'clientes':
      return <UsersIcon />;
    case 'configuracion':
      return <SettingsIcon />;
    case 'entrada':
      return <EntryIcon />;
    case 'salida':
      return <ExitIcon />;
    default:
      return <ChartIcon />;
  }
}
