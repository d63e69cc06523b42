import './auth.css';

interface TenantSwitcherProps {
  memberships: { tenantId: string; tenantName: string }[];
  selectedTenantId: string;
  /** Absent in an offline session, where the choice is ignored. */
  onChange?: (tenantId: string) => void;
}

export function TenantSwitcher({ memberships, selectedTenantId, onChange }: TenantSwitcherProps) {
  return (
    <label className="tenant-switcher">
      <span>Empresa activa</span>
      <select value={selectedTenantId} onChange={(event) => onChange?.(event.target.value)}>
        {memberships.map((entry) => (
          <option key={entry.tenantId} value={entry.tenantId}>
            {entry.tenantName}
          </option>
        ))}
      </select>
    </label>
  );
}
