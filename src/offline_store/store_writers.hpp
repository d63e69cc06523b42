#pragma once
// The routines that several store operations share: reading one operation
// of the active scope back, and writing a local projection or the 'core'
// pull cursor inside the caller's transaction.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.hpp"
#include "offline_store/active_scope.hpp"
#include "offline_store/clock.hpp"
#include "offline_store/records.hpp"

namespace tendral::offline_store {

// Re-checks the active grant, then reads the operation by its exact id and
// the whole active scope.
Result<OutboxOperation> load_operation(sqlite::Database& db, const Clock& clock, std::string_view operation_id);

// load_operation with its statements prepared once, for reading every
// operation of a claim within that one operation.
class OperationReader {
 public:
  static Result<OperationReader> prepare(sqlite::Database& db);
  Result<OutboxOperation> load(const Clock& clock, std::string_view operation_id);

 private:
  OperationReader(ActiveGrantGuard guard, sqlite::Statement select)
      : guard_(std::move(guard)), select_(std::move(select)) {}

  ActiveGrantGuard guard_;
  sqlite::Statement select_;
};

struct ProjectionWrite {
  OperationKind kind{};
  std::string_view aggregate_key;
  std::string_view value_json;  // compact JSON text of the value
  std::uint64_t revision = 0;
  std::string_view sync_status;
  std::optional<std::string> cloud_status;
};

// A projection never goes back to a lower revision: such a write is
// ignored without error. A write without a cloud status keeps the stored one.
Status upsert_local_projection(sqlite::Database& db, const Clock& clock, const ActiveScope& scope, const ProjectionWrite& write);

// upsert_local_projection with its statement prepared once, for writing
// every change of a pull batch within that one operation: preparing the
// upsert costs more than running it.
class ProjectionWriter {
 public:
  static Result<ProjectionWriter> prepare(sqlite::Database& db);
  Status write(const Clock& clock, const ActiveScope& scope, const ProjectionWrite& write);

 private:
  explicit ProjectionWriter(sqlite::Statement upsert) : upsert_(std::move(upsert)) {}

  sqlite::Statement upsert_;
};

// Sets the cursor, lower or higher than before.
Status upsert_core_cursor(sqlite::Database& db, const Clock& clock, const ActiveScope& scope, std::uint64_t cursor);

}  // namespace tendral::offline_store
