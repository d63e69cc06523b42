#pragma once
// The layout of offline-core.sqlite3, schema version 1. The file is an
// external interface: its tables, columns and indexes stay exactly as here.
//
//   local_metadata          key/value pairs of the store; only schema_version = '1'
//   device_identity         the one device id of this database (singleton = 1)
//   offline_session_grants  one offline grant per tenant, user and device: the
//                           Argon2id verifier of the unlock secret (never the
//                           secret), the permission snapshot, expiry, lock-out
//   active_offline_session  the single active scope (singleton = 1); emptied
//                           at every open and at logout
//   outbox                  operations recorded offline with their delivery
//                           state; rows are never deleted; the sequence is
//                           unique per tenant and device
//   sync_cursors            pull position per scope and stream ('core' only)
//   local_projections       latest value per scope, kind and aggregate key;
//                           its revision never goes down
//   read_model_cache        read models the web application keeps offline
//   device_sequences        next sequence number per tenant and device
//
// Every scoped row carries (tenant_id, user_id, device_id). Times are RFC
// 3339 texts in the store's one UTC form, compared as text. Columns ending
// in _json, permission_snapshot and server_receipt hold compact JSON.
// There is no migration: CREATE ... IF NOT EXISTS leaves an existing table
// as it is, and the version row is written again at every open.
//
// An outbox row's state moves as follows. The sync engine pushes the
// operations itself; the store only records what it claims and reports.
// Claim, accept, retry, conflict and pull need the active scope with a
// usable grant; every step but opening the store touches only the active
// scope's rows.
//
//   enqueue    new row                        -> "pending"
//              (a replay of a stored id adds no row and changes nothing)
//   claim      "pending", or "retry_wait"     -> "in_flight", attempts + 1
//              whose next_attempt_at is due;
//              at most 100, in device_sequence order
//   accept     "pending", "in_flight",        -> "accepted": server_receipt
//              "retry_wait"                      written, next_attempt_at and
//                                                last_error cleared; a row
//                                                in another state stays as
//                                                it is, while its projection
//                                                and the cursor are written
//   retry      any state                      -> "retry_wait", the error in
//                                                last_error, due after
//                                                2 << min(attempts, 8) s, at
//                                                most 300 s (4 s after the
//                                                first claim, then doubling)
//   conflict   any state                      -> "conflict", the reason in
//                                                last_error, the server's
//                                                value in server_value_json
//   pull       "pending", "in_flight",        -> "conflict", the server's
//              "retry_wait" cash.close           value kept, when a pulled
//                                                change to the same aggregate
//                                                key is not the echo of one
//                                                of the scope's operations
//   open       "in_flight" of every scope     -> "retry_wait", due at once,
//                                                last_error "desktop
//                                                restarted before server
//                                                acknowledgement"
//   logout     "in_flight" of the scope       -> "retry_wait", due at once,
//                                                last_error "session ended
//                                                before server
//                                                acknowledgement"
//
// So an operation claimed but never settled, because the program stopped or
// the session ended, is claimed again on the next round with its attempt
// count kept. "accepted" and "conflict" are left only by a later retry or
// conflict report. The column also admits "failed", which status counts but
// no step writes.

namespace tendral::offline_store::schema {

// Run at every open, outside any transaction.
inline constexpr const char* connection_settings =
    "PRAGMA foreign_keys = ON;\n"
    "PRAGMA journal_mode = WAL;\n"
    "PRAGMA synchronous = FULL;\n"
    "PRAGMA busy_timeout = 5000;\n";

// Run right after the settings, as one IMMEDIATE transaction.
inline constexpr const char* schema_script = R"sql(BEGIN IMMEDIATE;
CREATE TABLE IF NOT EXISTS local_metadata (
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS device_identity (
  singleton INTEGER PRIMARY KEY CHECK (singleton = 1),
  device_id TEXT NOT NULL UNIQUE,
  created_at TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS offline_session_grants (
  tenant_id TEXT NOT NULL,
  user_id TEXT NOT NULL,
  device_id TEXT NOT NULL,
  login_identifier TEXT NOT NULL,
  unlock_hash TEXT NOT NULL,
  permission_snapshot TEXT NOT NULL,
  issued_at TEXT NOT NULL,
  expires_at TEXT NOT NULL,
  last_online_at TEXT NOT NULL,
  failed_attempts INTEGER NOT NULL DEFAULT 0 CHECK (failed_attempts >= 0),
  locked_until TEXT,
  revoked_at TEXT,
  PRIMARY KEY (tenant_id, user_id, device_id)
);
CREATE INDEX IF NOT EXISTS offline_grants_login_idx
  ON offline_session_grants(device_id, login_identifier, last_online_at);
CREATE TABLE IF NOT EXISTS active_offline_session (
  singleton INTEGER PRIMARY KEY CHECK (singleton = 1),
  tenant_id TEXT NOT NULL,
  user_id TEXT NOT NULL,
  device_id TEXT NOT NULL,
  activated_at TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS outbox (
  operation_id TEXT PRIMARY KEY,
  tenant_id TEXT NOT NULL,
  user_id TEXT NOT NULL,
  device_id TEXT NOT NULL,
  device_sequence INTEGER NOT NULL CHECK (device_sequence > 0),
  kind TEXT NOT NULL CHECK (kind IN ('sale.create', 'cash.open', 'cash.close', 'portfolio.payment', 'inventory.movement')),
  aggregate_key TEXT NOT NULL,
  base_version INTEGER NOT NULL CHECK (base_version >= 0),
  occurred_at TEXT NOT NULL,
  payload_json TEXT NOT NULL,
  payload_hash TEXT NOT NULL,
  state TEXT NOT NULL CHECK (state IN ('pending', 'in_flight', 'retry_wait', 'accepted', 'conflict', 'failed')),
  attempts INTEGER NOT NULL DEFAULT 0,
  next_attempt_at TEXT,
  last_error TEXT,
  server_receipt TEXT,
  server_value_json TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  UNIQUE (tenant_id, device_id, device_sequence)
);
CREATE INDEX IF NOT EXISTS outbox_scope_state_idx
  ON outbox (tenant_id, user_id, device_id, state, next_attempt_at, created_at);
CREATE TABLE IF NOT EXISTS sync_cursors (
  tenant_id TEXT NOT NULL,
  user_id TEXT NOT NULL,
  device_id TEXT NOT NULL,
  stream TEXT NOT NULL,
  cursor INTEGER NOT NULL CHECK (cursor >= 0),
  updated_at TEXT NOT NULL,
  PRIMARY KEY (tenant_id, user_id, device_id, stream)
);
CREATE TABLE IF NOT EXISTS local_projections (
  tenant_id TEXT NOT NULL,
  user_id TEXT NOT NULL,
  device_id TEXT NOT NULL,
  kind TEXT NOT NULL,
  aggregate_key TEXT NOT NULL,
  value_json TEXT NOT NULL,
  revision INTEGER NOT NULL DEFAULT 0,
  sync_status TEXT NOT NULL,
  cloud_status TEXT,
  updated_at TEXT NOT NULL,
  PRIMARY KEY (tenant_id, user_id, device_id, kind, aggregate_key)
);
CREATE TABLE IF NOT EXISTS read_model_cache (
  tenant_id TEXT NOT NULL,
  user_id TEXT NOT NULL,
  device_id TEXT NOT NULL,
  cache_key TEXT NOT NULL,
  value_json TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  PRIMARY KEY (tenant_id, user_id, device_id, cache_key)
);
CREATE TABLE IF NOT EXISTS device_sequences (
  tenant_id TEXT NOT NULL,
  device_id TEXT NOT NULL,
  next_sequence INTEGER NOT NULL CHECK (next_sequence > 0),
  PRIMARY KEY (tenant_id, device_id)
);
INSERT INTO local_metadata(key, value) VALUES ('schema_version', '1')
  ON CONFLICT(key) DO UPDATE SET value = excluded.value;
COMMIT;
)sql";

}  // namespace tendral::offline_store::schema
