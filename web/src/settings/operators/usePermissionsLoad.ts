// The three reads behind "Permisos", each filling its own part as it arrives. An answer that
// comes after the tab went inactive, the tenant changed or a newer load began is dropped.
import { useCallback, useEffect, useRef, useState } from 'react';
import { loadOperatorModules, type OperatorModules } from '../../core/workspace/operatorModules';
import type { OperatorAccount, ReportPermissions } from './operatorRecords';
import { getReportPermissions, listOperators } from './operatorRequests';
import { permissionsTexts as texts } from './operatorTexts';

export function usePermissionsLoad(tenantId: string, isActive: boolean) {
  const [permissions, setPermissions] = useState<ReportPermissions | undefined>(undefined);
  const [reportMessage, setReportMessage] = useState('');
  const [modules, setModules] = useState<OperatorModules | undefined>(undefined);
  const [modulesMessage, setModulesMessage] = useState('');
  const [operators, setOperators] = useState<OperatorAccount[]>([]);
  const generation = useRef(0);

  const load = useCallback(() => {
    const asked = ++generation.current;
    const current = () => generation.current === asked;
    setPermissions(undefined);
    setReportMessage('');
    // A failure of the last read must not stay on screen over the switches a retry brought.
    setModulesMessage('');
    getReportPermissions(tenantId).then(
      (answer) => current() && setPermissions(answer),
      () => current() && setReportMessage(texts.reportsLoadFailed),
    );
    loadOperatorModules(tenantId).then(
      (answer) => current() && setModules(answer),
      () => current() && setModulesMessage(texts.modulesLoadFailed),
    );
    listOperators(tenantId).then(
      (answer) => current() && setOperators(answer),
      () => current() && setModulesMessage(texts.namesLoadFailed),
    );
  }, [tenantId]);

  useEffect(() => {
    if (!isActive) return;
    // Each activation starts a read, and the read first clears what the section showed.
    // eslint-disable-next-line react-hooks/set-state-in-effect
    load();
    return () => {
      generation.current += 1;
    };
  }, [isActive, load]);

  return { permissions, setPermissions, reportMessage, setReportMessage, modules, setModules, modulesMessage, setModulesMessage, operators, reload: load };
}
