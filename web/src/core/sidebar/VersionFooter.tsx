import { appBuildInfo } from '../workspace/appBuildInfo';

export function VersionFooter() {
  const line = `Tendral POS v${appBuildInfo.version} · ${appBuildInfo.environment} · ${appBuildInfo.gitSha.slice(0, 8)}`;
  return (
    <p className="version-footer mono" title={line}>
      {line}
    </p>
  );
}
