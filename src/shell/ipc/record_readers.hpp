#pragma once
// Structural reading of the command records: JSON types, required keys, array
// lengths and integer ranges only. Content rules (trimming, lengths, times,
// UUIDs) belong to the store operations that receive the records.
//
// A record is read from a JSON object (members in key order, unknown keys
// passed over, then the first missing required field named) or from a JSON
// array of all its fields in declaration order. JSON null in an optional
// field means absent. A record is produced whole or not at all.

#include <cstdint>
#include <optional>
#include <string>

#include "common/result.hpp"
#include "offline_store/records.hpp"

namespace tendral::shell::ipc {

using json::JsonValue;
namespace store = offline_store;

// Value readers shared by the record readers.
Result<std::string> string_from_json_value(const JsonValue& value);
Result<std::optional<std::string>> next_optional_text_element(const JsonValue& value);
Result<std::optional<JsonValue>> next_optional_json_element(const JsonValue& value);
Result<std::uint64_t> read_u64_value(const JsonValue& value);
Result<std::optional<std::uint64_t>> read_optional_u64_value(const JsonValue& value);
Result<store::OperationKind> read_operation_kind_value(const JsonValue& value);
Result<store::AcceptedPushStatus> read_accepted_push_status_value(const JsonValue& value);

// The description text of a record, used where a whole record was expected.
std::string expecting_record_name(std::string_view record);

// Whole records: the object or the array form by the value's JSON type;
// any other type is refused as an invalid type expecting the record.
Result<store::OnlineSessionGrant> read_online_session_grant(const JsonValue& value);
Result<store::ResumeSession> read_resume_session(const JsonValue& value);
Result<store::EnqueueOperation> read_enqueue_operation(const JsonValue& value);
Result<store::CacheWrite> read_cache_write(const JsonValue& value);
Result<store::AcceptOperation> read_accept_operation(const JsonValue& value);
Result<store::RetryOperation> read_retry_operation(const JsonValue& value);
Result<store::ConflictOperation> read_conflict_operation(const JsonValue& value);
Result<store::RemoteChange> read_remote_change(const JsonValue& value);
Result<store::PullBatch> read_pull_batch(const JsonValue& value);
Result<store::ExpectedScope> read_expected_scope(const JsonValue& value);

}  // namespace tendral::shell::ipc
