#pragma once
// Every store operation that writes, each from the starting point it needs
// over one base database, and what must hold of the database whatever the
// disk did. The disk-fault run and the power-cut run sweep the same table.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "offline_store/offline_store.hpp"
#include "store_fixture.hpp"

namespace tendral::offline_store::testing {

// The base database's first two pending sales, and the one the enqueue case adds.
inline const std::string op_a = "00000000-0000-4000-8000-00000000000a";
inline const std::string op_b = "00000000-0000-4000-8000-00000000000b";
inline const std::string op_c = "00000000-0000-4000-8000-00000000000c";

// The id of the n-th sale a test records (op_a and op_b aside).
std::string sale_operation_id(int n);

template <class T>
Status as_status(const Result<T>& result) {
  if (result) return {};
  return error(result.error());
}

// A step of a test's set-up, which must not fail.
void must(const Status& status);

struct StoreWrite {
  std::string name;
  // Brings a store opened on a copy of the base database to the operation's starting point.
  std::function<void(OfflineStore&)> prepare;
  std::function<Status(OfflineStore&)> operation;
};

void PrintTo(const StoreWrite& write, std::ostream* os);

// grant, resume, logout, enqueue, claim, accept, retry, conflict, apply pull, cache put.
const std::vector<StoreWrite>& store_writes();

// A database with a grant to "ana" (secret "secreto123"), `pending_sales`
// pending sales (op_a and op_b first; at least two), a projection, a cache
// entry and a cursor, checkpointed into its main file.
void build_base_database(const std::filesystem::path& file, int pending_sales);

// One run of a case: a fresh copy of the base database, opened on the fault
// VFS with the session active again (opening ends it) and prepared for the
// case, and a second connection beside the store.
struct PreparedStore {
  PreparedStore(const std::filesystem::path& base_file, const StoreWrite& write, const Clock& clock,
                RandomSource& random);

  std::filesystem::path database_path() const { return folder.path() / "offline-core.sqlite3"; }

  TempFolder folder;
  std::unique_ptr<OfflineStore> store;
  std::unique_ptr<RawDatabase> raw;
};

// Every row of every table, as sorted text; the unlock verifier is left out
// because each grant draws a new salt.
std::string dump(RawDatabase& raw);

// What must hold after every fault, whatever the operation: a sound file and
// device sequences 1..N without a gap, the next number being N + 1.
void expect_sound_database(RawDatabase& raw);

}  // namespace tendral::offline_store::testing
