#pragma once
// The statements an enqueue runs, in the order it runs them. They live here,
// apart from the code that binds them, so the store benchmark can run the
// very same texts straight on the SQLite C API as the floor to compare with.

namespace tendral::offline_store::statements {

// The active scope, then whether its grant is still usable at ?4.
inline constexpr const char* select_active_session =
    "SELECT tenant_id,user_id,device_id FROM active_offline_session WHERE singleton=1";
inline constexpr const char* select_usable_grant =
    "SELECT EXISTS(SELECT 1 FROM offline_session_grants\n"
    "                 WHERE tenant_id=?1 AND user_id=?2 AND device_id=?3 AND "
    "revoked_at IS NULL AND expires_at>?4)";

// An id already stored, whatever its scope.
inline constexpr const char* select_operation_identity =
    "SELECT payload_hash,tenant_id,device_id,kind,aggregate_key,base_version\n"
    "                 FROM outbox WHERE operation_id=?1";

inline constexpr const char* select_next_sequence =
    "SELECT next_sequence FROM device_sequences WHERE tenant_id=?1 AND device_id=?2";
inline constexpr const char* upsert_next_sequence =
    "INSERT INTO device_sequences(tenant_id,device_id,next_sequence) VALUES (?1,?2,?3)\n"
    "         ON CONFLICT(tenant_id,device_id) DO UPDATE SET next_sequence=excluded.next_sequence";

inline constexpr const char* insert_operation_row =
    "INSERT INTO outbox(\n"
    "               operation_id,tenant_id,user_id,device_id,device_sequence,kind,aggregate_key,\n"
    "               base_version,occurred_at,payload_json,payload_hash,state,created_at,updated_at\n"
    "             ) VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,'pending',?12,?12)";

inline constexpr const char* upsert_projection =
    "INSERT INTO local_projections(\n"
    "           tenant_id,user_id,device_id,kind,aggregate_key,value_json,revision,sync_status,cloud_status,updated_at\n"
    "         ) VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10)\n"
    "         ON CONFLICT(tenant_id,user_id,device_id,kind,aggregate_key) DO UPDATE SET\n"
    "           value_json=excluded.value_json,\n"
    "           revision=MAX(local_projections.revision,excluded.revision),\n"
    "           sync_status=excluded.sync_status,\n"
    "           cloud_status=COALESCE(excluded.cloud_status,local_projections.cloud_status),\n"
    "           updated_at=excluded.updated_at\n"
    "         WHERE excluded.revision >= local_projections.revision";

// The stored operation read back for the answer.
inline constexpr const char* select_operation =
    "SELECT operation_id,device_sequence,device_id,kind,aggregate_key,base_version,\n"
    "                   occurred_at,payload_json,payload_hash\n"
    "                 FROM outbox WHERE operation_id=?1 AND tenant_id=?2 AND user_id=?3 AND device_id=?4";

}  // namespace tendral::offline_store::statements
