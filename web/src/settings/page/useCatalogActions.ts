// Add, remove and undo behind the four catalogue cards. A removal is a deactivation: the page
// keeps the removed option so that "Deshacer" can bring it back.
import { useState } from 'react';
import { loadCommercialBootstrap, loadInventoryBootstrap } from '../../core/api/bootstrapCaches';
import type { CatalogKind, CatalogOption } from '../../core/records/bootstrapRecords';
import { createCatalogOption, setCatalogOptionActive } from '../api/settingsWrites';
import { failureText } from '../rules/failureText';
import { commercialListOf, type SettingsData } from './settingsData';
import { settingsPageTexts as texts } from './settingsPageTexts';

export interface PendingUndo {
  kind: CatalogKind;
  option: CatalogOption;
}

interface CatalogActionsContext {
  tenantId: string;
  setData(update: (data: SettingsData) => SettingsData): void;
  setMessage(kind: CatalogKind, message: string): void;
}

function withList(data: SettingsData, kind: CatalogKind, list: (current: CatalogOption[]) => CatalogOption[]): SettingsData {
  return { ...data, catalogs: { ...data.catalogs, [kind]: list(data.catalogs[kind]) } };
}

export function useCatalogActions({ tenantId, setData, setMessage }: CatalogActionsContext) {
  const [pendingUndo, setPendingUndo] = useState<PendingUndo | null>(null);
  const [undoing, setUndoing] = useState(false);

  // The server may have moved the default to another option; a failed re-read keeps the local list.
  async function rereadList(kind: CatalogKind) {
    try {
      const list =
        kind === 'locations'
          ? (await loadInventoryBootstrap(tenantId, { force: true })).locations
          : commercialListOf(kind, await loadCommercialBootstrap(tenantId));
      setData((data) => withList(data, kind, () => list ?? []));
    } catch {
      // The list as the page holds it is still right but for the default mark.
    }
  }

  async function add(kind: CatalogKind, name: string) {
    setMessage(kind, '');
    try {
      const option = await createCatalogOption(kind, name, tenantId);
      setData((data) => withList(data, kind, (list) => [...list, option]));
      setPendingUndo(null);
      setMessage(kind, texts.added(option.name));
    } catch (failure) {
      setMessage(kind, failureText(failure, texts.addFailed));
      throw failure;
    }
  }

  async function remove(kind: CatalogKind, option: CatalogOption) {
    setMessage(kind, '');
    try {
      await setCatalogOptionActive(kind, option.id, false, tenantId);
    } catch (failure) {
      setPendingUndo(null);
      setMessage(kind, failureText(failure, texts.removeFailed));
      throw failure;
    }
    setData((data) => withList(data, kind, (list) => list.filter((held) => held.id !== option.id)));
    await rereadList(kind);
    setPendingUndo({ kind, option: { ...option, isDefault: false } });
    setMessage(kind, texts.removed(option.name));
  }

  async function undo() {
    if (!pendingUndo || undoing) return;
    const { kind, option } = pendingUndo;
    setMessage(kind, '');
    setUndoing(true);
    try {
      const restored = await setCatalogOptionActive(kind, option.id, true, tenantId);
      setData((data) => withList(data, kind, (list) => [...list.filter((held) => held.id !== restored.id), restored]));
      await rereadList(kind);
      setMessage(kind, texts.restored(restored.name));
      setPendingUndo(null);
    } catch (failure) {
      setMessage(kind, failureText(failure, texts.undoFailed));
    } finally {
      setUndoing(false);
    }
  }

  return { pendingUndo, undoing, add, remove, undo };
}
