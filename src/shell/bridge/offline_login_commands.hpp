#pragma once
// The two offline login commands. Their store work hashes or verifies an
// Argon2id secret, so each runs as an asynchronous task whose store
// operation is a job on the runtime's blocking pool; the task replies.

#include "bridge_types/invocation.hpp"
#include "common/result.hpp"
#include "offline_store/records.hpp"
#include "shell/bridge/app_handle.hpp"
#include "shell/runtime/detached_task.hpp"

namespace tendral::shell {

// The tasks, to be spawned on the application's runtime; each replies once.
runtime::DetachedTask desktop_offline_grant(AppHandle app, bridge::Invocation invocation);
runtime::DetachedTask desktop_offline_resume(AppHandle app, bridge::Invocation invocation);

// The blocking jobs: lock the application's offline state, run the store operation, unlock.
Result<offline_store::OfflineSession> offline_grant_worker(const AppHandle& app, offline_store::OnlineSessionGrant input);
Result<offline_store::OfflineSession> offline_resume_worker(const AppHandle& app, offline_store::ResumeSession input);

}  // namespace tendral::shell
