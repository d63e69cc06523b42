/*
 * Opens the SQLite store and brings it to a known state before anyone can use it, and keeps the
 * identity of this device. The three public ways to open meet in one private routine, which
 * prepares the file, connects, applies the settings and the schema script, and then checks the
 * schema version. Only after that check does it touch stored data: it makes sure a device id
 * exists, puts interrupted deliveries back in the queue and clears the active session. The order
 * matters, because each step relies on tables or checks from the ones before, and any error
 * reported on the way means the caller gets no store.
 */
#include "offline_store/offline_store.hpp"

#include "offline_store/active_scope.hpp"
#include "offline_store/private_files.hpp"
#include "offline_store/schema.hpp"
#include "offline_store/store_texts.hpp"
#include "offline_store/timestamp.hpp"

namespace tendral::offline_store {

using sqlite::RowReader;
using sqlite::Statement;

namespace {

// The cast lets the value be stored as text. Text that does not begin with a number casts to 0 in
// SQLite, so open_with refuses it as an unsupported version.
Result<std::int64_t> read_schema_version(sqlite::Database& db) {
  auto statement =
      Statement::prepare(db, "SELECT CAST(value AS INTEGER) FROM local_metadata WHERE key = 'schema_version'");
  if (!statement) return std::move(statement).take_error();
  auto row = statement->step();
  if (!row) return std::move(row).take_error();
  if (!*row) return error("the schema version row is missing");
  RowReader reader(*statement);
  const std::int64_t version = reader.integer(0);
  // Reading a column does not report failure by itself; ok() has to be asked before the value is
  // used.
  if (!reader.ok()) return reader.take_error();
  return version;
}

// Operations claimed by an earlier run never got their answer recorded;
// they become due again at once, with their attempt counts kept.
Status requeue_in_flight(sqlite::Database& db, const Clock& clock) {
  auto statement = Statement::prepare(
      db,
      "UPDATE outbox SET state='retry_wait',next_attempt_at=?1,last_error=?2,updated_at=?1\n"
      "             WHERE state='in_flight'");
  if (!statement) return std::move(statement).take_error();
  // The same time goes into next_attempt_at and updated_at. Claiming takes rows whose
  // next_attempt_at is at or before now, so an equal time already counts as due.
  statement->bind(1, now_rfc3339(clock)).bind(2, texts::restarted_before_acknowledgement);
  return statement->run();
}

}  // namespace

OfflineStore::OfflineStore(sqlite::Connection connection, const Clock& clock, RandomSource& random)
    : database_(std::move(connection)), clock_(clock), random_(random) {}

OfflineStore::~OfflineStore() = default;

Result<std::unique_ptr<OfflineStore>> OfflineStore::open(const std::filesystem::path& database_path,
                                                         const Clock& clock) {
  // A function-local static is built on the first call and lives until the program exits, which
  // covers the reference the store keeps to it.
  static SystemRandomSource system_random;
  return open(database_path, clock, system_random);
}

Result<std::unique_ptr<OfflineStore>> OfflineStore::open(const std::filesystem::path& database_path,
                                                         const Clock& clock, RandomSource& random) {
  return open_with(database_path, clock, random, nullptr);
}

Result<std::unique_ptr<OfflineStore>> OfflineStore::open_on_vfs(const std::filesystem::path& database_path,
                                                                const Clock& clock, RandomSource& random,
                                                                const std::string& vfs_name) {
  return open_with(database_path, clock, random, vfs_name.c_str());
}

Result<std::unique_ptr<OfflineStore>> OfflineStore::open_with(const std::filesystem::path& database_path,
                                                              const Clock& clock, RandomSource& random,
                                                              const char* vfs_name) {
  if (auto folders = create_private_folders(database_path.parent_path()); !folders) return std::move(folders).take_error();
  // Has to come before the connection is opened, so that SQLite finds the file already in place.
  create_private_file_if_missing(database_path);
  auto connection = sqlite::open_connection(database_path.string(), vfs_name);
  if (!connection) return std::move(connection).take_error();
  // From here a failure drops the store, which closes the connection and so
  // rolls back an unfinished schema script.
  std::unique_ptr<OfflineStore> store(new OfflineStore(std::move(*connection), clock, random));
  sqlite::Database& db = store->db();
  // Runs before the schema script, so the script already executes under these settings.
  if (auto settings = sqlite::execute_batch(db.handle(), schema::connection_settings); !settings) {
    return std::move(settings).take_error();
  }
  // Runs at every open, not just the first, so the script must also succeed on a database that
  // already has its tables.
  if (auto script = sqlite::execute_batch(db.handle(), schema::schema_script); !script) return std::move(script).take_error();
  auto version = read_schema_version(db);
  if (!version) return std::move(version).take_error();
  // A new file passes through the same check, so the schema script has to leave a schema_version
  // row of 1 behind.
  if (*version != 1) return error(std::string(texts::unsupported_schema_version) + std::to_string(*version));
  // Called for its side effect: on the first open it creates and stores the id. The value itself
  // is dropped here.
  if (auto device = store->device_id(); !device) return std::move(device).take_error();
  if (auto requeued = requeue_in_flight(db, clock); !requeued) return std::move(requeued).take_error();
  if (auto cleared = clear_active_session(db); !cleared) return std::move(cleared).take_error();
  return store;
}

Result<std::string> OfflineStore::device_id() {
  {
    // The inner block ends the life of this SELECT before the INSERT below is prepared.
    auto statement = Statement::prepare(db(), "SELECT device_id FROM device_identity WHERE singleton = 1");
    if (!statement) return std::move(statement).take_error();
    auto row = statement->step();
    if (!row) return std::move(row).take_error();
    if (*row) {
      RowReader reader(*statement);
      std::string id = reader.text(0);
      if (!reader.ok()) return reader.take_error();
      return id;
    }
  }
  std::string id = random_uuid_v4(random_);
  auto insert =
      Statement::prepare(db(), "INSERT INTO device_identity(singleton, device_id, created_at) VALUES (1, ?1, ?2)");
  if (!insert) return std::move(insert).take_error();
  insert->bind(1, id).bind(2, now_rfc3339(clock_));
  // The id is returned only once it is stored, so a failed insert cannot hand out an id that the
  // next call would replace.
  if (auto ran = insert->run(); !ran) return std::move(ran).take_error();
  return id;
}

}  // namespace tendral::offline_store
