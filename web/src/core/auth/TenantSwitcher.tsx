import { useState } from 'react';
import { authTexts } from './authTexts';
import './auth.css';

interface TenantSwitcherProps {
  memberships: { tenantId: string; tenantName: string }[];
  selectedTenantId: string;
  /** Absent in an offline session, where the choice is refused with a word of why. */
  onChange?: (tenantId: string) => void;
}

export function TenantSwitcher({ memberships, selectedTenantId, onChange }: TenantSwitcherProps) {
  const [refused, setRefused] = useState(false);

  function choose(tenantId: string) {
    if (onChange) onChange(tenantId);
    // The offline grant covers the one tenant unlocked on this device.
    else if (tenantId !== selectedTenantId) setRefused(true);
  }

  return (
    <div className="tenant-switcher">
      <label>
        <span>Empresa activa</span>
        <span className="tenant-switcher-select">
          <select value={selectedTenantId} onChange={(event) => choose(event.target.value)} onBlur={() => setRefused(false)}>
            {memberships.map((entry) => (
              <option key={entry.tenantId} value={entry.tenantId}>
                {entry.tenantName}
              </option>
            ))}
          </select>
        </span>
      </label>
      {refused ? (
        <p className="tenant-switcher-notice" role="alert">
          {authTexts.offlineTenantLocked}
        </p>
      ) : null}
    </div>
  );
}
