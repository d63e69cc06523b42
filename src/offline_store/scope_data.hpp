#pragma once
// The local data of one scope that a changed permission snapshot or a
// revoking logout wipes: projections, cached read models and cursors. The
// outbox and the device sequences are never touched.

#include "common/result.hpp"
#include "offline_store/active_scope.hpp"

namespace tendral::offline_store {

// Runs inside the caller's transaction.
Status delete_scope_local_data(sqlite::Database& db, const ActiveScope& scope);

}  // namespace tendral::offline_store
