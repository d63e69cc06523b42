import { assistantFlagOf } from './assistantFlag';

// Replaced by the build with the package version and the commit (vite.config.ts).
declare const __TENDRAL_APP_VERSION__: string;
declare const __TENDRAL_GIT_SHA__: string;

// What the sidebar's version line shows of this build, and whether it carries the assistant.
export const appBuildInfo = {
  environment: 'production',
  gitSha: __TENDRAL_GIT_SHA__,
  version: __TENDRAL_APP_VERSION__,
  assistantEnabled: assistantFlagOf(import.meta.env.VITE_ASSISTANT_ENABLED),
} as const;
