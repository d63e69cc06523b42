import { appBuildInfo } from '../workspace/appBuildInfo';

export function VersionFooter() {
  return (
    <p className="version-footer mono">
      Tendral POS v{appBuildInfo.version} · {appBuildInfo.environment} · {appBuildInfo.gitSha.slice(0, 8)}
    </p>
  );
}
