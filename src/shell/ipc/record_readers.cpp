/*
 * Turns parsed JSON into store records by walking tables: a spec lists a record's keys with a
 * reader for each, and the templates near the top apply it to an object or an array. The public
 * record functions at the end only pair a spec with read_record. A field reader returns a Result,
 * assign moves its value into the record, and the first failure travels back unchanged, so the
 * caller gets a single message. The specs can name readers defined further down because the header
 * declares them. A pull batch nests: its events go element by element through the remote change
 * spec.
 */
#include "shell/ipc/record_readers.hpp"

#include <array>
#include <span>

#include "shell/ipc/reading_messages.hpp"

namespace tendral::shell::ipc {
namespace {

using Kind = JsonValue::value_t;

template <class Record>
struct FieldSpec {
  std::string_view key;
  // Governs absence alone; whether a present null is accepted is up to the reader. Payload fields
  // are required yet take null through copy_json, while a required string refuses it.
  bool required;
  // A plain function pointer, so the lambdas in the specs must stay free of captures.
  Status (*read)(const JsonValue&, Record&);
};

template <class Record, std::size_t N>
struct RecordSpec {
  std::string_view name;
  // Row order is the element order of the array form: moving a row changes which element fills
  // which field. The object form finds rows by key.
  std::array<FieldSpec<Record>, N> fields;
};

// Bridges a reader's Result to the Status a row returns. On failure the target keeps its earlier
// value and the message is passed on.
template <class Target, class Value>
Status assign(Target& target, Result<Value> read) {
  if (!read) return std::move(read).take_error();
  target = std::move(*read);
  return {};
}

// A bad value in a present member is reported before any missing key, because the required check
// runs after the walk. Read as a ResumeSession, {"loginIdentifier":5} gives an invalid type, not
// the missing offlineUnlockSecret.
template <class Record, std::size_t N>
Result<Record> read_object_form(const RecordSpec<Record, N>& spec, const JsonValue& object) {
  Record record{};
  // Kept apart from the record, which cannot tell a field left at its default from one read with
  // that same value.
  std::array<bool, N> set{};
  // Members come in ascending byte order of their keys, as the parser holds them.
  for (auto member = object.begin(); member != object.end(); ++member) {
    for (std::size_t i = 0; i < N; ++i) {
      if (spec.fields[i].key != member.key()) continue;
      if (auto read = spec.fields[i].read(member.value(), record); !read) return std::move(read).take_error();
      set[i] = true;
      break;
    }
  }
  // Runs in row order, so with several keys absent the earliest row is named: {} read as a
  // RetryOperation names operationId, not error.
  for (std::size_t i = 0; i < N; ++i) {
    if (spec.fields[i].required && !set[i]) return error(messages::missing_field(spec.fields[i].key));
  }
  return record;
}

// Tells whether an array that ends before row `first` is still complete. For AcceptOperation, 2
// gives true because cursor and serverResult are optional; 1 gives false because status is
// required.
template <class Record, std::size_t N>
bool only_optional_from(const RecordSpec<Record, N>& spec, std::size_t first) {
  for (std::size_t i = first; i < N; ++i) {
    if (spec.fields[i].required) return false;
  }
  return true;
}

template <class Record, std::size_t N>
Result<Record> read_array_form(const RecordSpec<Record, N>& spec, const JsonValue& array) {
  Record record{};
  for (std::size_t i = 0; i < N; ++i) {
    // Tested before array[i] is touched, so the index stays inside the array. An EnqueueOperation
    // array of five elements stops at i = 5, where payload is required, and is refused as length 5
    // against 6 elements.
    if (array.size() == i) {
      // Members added to a record later are optional and come last, so an
      // array written before them still reads.
      if (only_optional_from(spec, i)) return record;
      return error(messages::invalid_length(
          i, "struct " + std::string(spec.name) + " with " + std::to_string(N) + " elements"));
    }
    if (auto read = spec.fields[i].read(array[i], record); !read) return std::move(read).take_error();
  }
  // Reached only after the first N elements were read, so a wrongly typed element among them is
  // reported ahead of the surplus length.
  if (array.size() > N) return error(messages::invalid_length(array.size(), messages::expected_fewer_elements));
  return record;
}

template <class Record, std::size_t N>
Result<Record> read_record(const RecordSpec<Record, N>& spec, const JsonValue& value) {
  if (value.is_object()) return read_object_form(spec, value);
  if (value.is_array()) return read_array_form(spec, value);
  return error(messages::invalid_type(value, expecting_record_name(spec.name)));
}

// Gives JSON fields the Result shape that assign takes. No type is checked, so null is kept as a
// JSON value.
Result<JsonValue> copy_json(const JsonValue& value) { return value; }

// Gives the position of the matching text, which the callers cast to an enumerator. The bare
// string "x" and the object {"x":null} are read alike; matching is exact, including letter case.
template <std::size_t N>
Result<std::size_t> read_variant(const JsonValue& value, const std::array<std::string_view, N>& texts) {
  auto match = [&](std::string_view text) -> Result<std::size_t> {
    for (std::size_t i = 0; i < N; ++i) {
      if (texts[i] == text) return i;
    }
    return error(messages::unknown_variant(text, std::span<const std::string_view>(texts)));
  };
  if (value.is_string()) return match(value.get_ref<const std::string&>());
  if (value.is_object()) {
    // Also refuses an empty object, so begin() below refers to a real member.
    if (value.size() != 1) return error(messages::invalid_value("map", messages::expected_single_key_map));
    auto member = value.begin();
    // The name is matched before its value is looked at, so an unknown name is reported even when
    // the value is wrong too.
    auto variant = match(member.key());
    if (!variant) return variant;
    if (!member.value().is_null()) return error(messages::invalid_type(member.value(), messages::expected_unit));
    return variant;
  }
  return error(messages::invalid_type(value, messages::expected_string_or_map));
}

// One bad element refuses the whole list, and the changes read before it are dropped. An empty
// array gives an empty list.
Result<std::vector<store::RemoteChange>> read_remote_change_list(const JsonValue& value) {
  if (!value.is_array()) return error(messages::invalid_type(value, messages::expected_sequence));
  std::vector<store::RemoteChange> changes;
  changes.reserve(value.size());
  for (const auto& element : value) {
    auto change = read_remote_change(element);
    if (!change) return std::move(change).take_error();
    changes.push_back(std::move(*change));
  }
  return changes;
}

const RecordSpec<store::OnlineSessionGrant, 6> online_session_grant_spec{
    "OnlineSessionGrant",
    {{
        {"tenantId", true, [](const JsonValue& v, store::OnlineSessionGrant& r) { return assign(r.tenant_id, string_from_json_value(v)); }},
        {"userId", true, [](const JsonValue& v, store::OnlineSessionGrant& r) { return assign(r.user_id, string_from_json_value(v)); }},
        {"loginIdentifier", true, [](const JsonValue& v, store::OnlineSessionGrant& r) { return assign(r.login_identifier, string_from_json_value(v)); }},
        {"offlineUnlockSecret", true, [](const JsonValue& v, store::OnlineSessionGrant& r) { return assign(r.offline_unlock_secret, string_from_json_value(v)); }},
        {"permissionSnapshot", true, [](const JsonValue& v, store::OnlineSessionGrant& r) { return assign(r.permission_snapshot, copy_json(v)); }},
        {"expiresAt", true, [](const JsonValue& v, store::OnlineSessionGrant& r) { return assign(r.expires_at, string_from_json_value(v)); }},
    }}};

const RecordSpec<store::ResumeSession, 2> resume_session_spec{
    "ResumeSession",
    {{
        {"loginIdentifier", true, [](const JsonValue& v, store::ResumeSession& r) { return assign(r.login_identifier, string_from_json_value(v)); }},
        {"offlineUnlockSecret", true, [](const JsonValue& v, store::ResumeSession& r) { return assign(r.offline_unlock_secret, string_from_json_value(v)); }},
    }}};

// The optional rows stand before required ones, so the array form must hold null in their places,
// as in [null, kind, key, 3, null, payload]; leaving them out would shift the later elements.
const RecordSpec<store::EnqueueOperation, 6> enqueue_operation_spec{
    "EnqueueOperation",
    {{
        {"operationId", false, [](const JsonValue& v, store::EnqueueOperation& r) { return assign(r.operation_id, next_optional_text_element(v)); }},
        {"kind", true, [](const JsonValue& v, store::EnqueueOperation& r) { return assign(r.kind, read_operation_kind_value(v)); }},
        {"aggregateKey", true, [](const JsonValue& v, store::EnqueueOperation& r) { return assign(r.aggregate_key, string_from_json_value(v)); }},
        {"baseVersion", true, [](const JsonValue& v, store::EnqueueOperation& r) { return assign(r.base_version, read_u64_value(v)); }},
        {"occurredAt", false, [](const JsonValue& v, store::EnqueueOperation& r) { return assign(r.occurred_at, next_optional_text_element(v)); }},
        {"payload", true, [](const JsonValue& v, store::EnqueueOperation& r) { return assign(r.payload, copy_json(v)); }},
    }}};

const RecordSpec<store::CacheWrite, 2> cache_write_spec{
    "CacheWrite",
    {{
        {"key", true, [](const JsonValue& v, store::CacheWrite& r) { return assign(r.key, string_from_json_value(v)); }},
        {"value", true, [](const JsonValue& v, store::CacheWrite& r) { return assign(r.value, copy_json(v)); }},
    }}};

// Both optional rows come last, so an array of just the operation id and the status is complete.
const RecordSpec<store::AcceptOperation, 4> accept_operation_spec{
    "AcceptOperation",
    {{
        {"operationId", true, [](const JsonValue& v, store::AcceptOperation& r) { return assign(r.operation_id, string_from_json_value(v)); }},
        {"status", true, [](const JsonValue& v, store::AcceptOperation& r) { return assign(r.status, read_accepted_push_status_value(v)); }},
        {"cursor", false, [](const JsonValue& v, store::AcceptOperation& r) { return assign(r.cursor, read_optional_u64_value(v)); }},
        {"serverResult", false, [](const JsonValue& v, store::AcceptOperation& r) { return assign(r.server_result, next_optional_json_element(v)); }},
    }}};

const RecordSpec<store::RetryOperation, 2> retry_operation_spec{
    "RetryOperation",
    {{
        {"operationId", true, [](const JsonValue& v, store::RetryOperation& r) { return assign(r.operation_id, string_from_json_value(v)); }},
        {"error", true, [](const JsonValue& v, store::RetryOperation& r) { return assign(r.error, string_from_json_value(v)); }},
    }}};

const RecordSpec<store::ConflictOperation, 3> conflict_operation_spec{
    "ConflictOperation",
    {{
        {"operationId", true, [](const JsonValue& v, store::ConflictOperation& r) { return assign(r.operation_id, string_from_json_value(v)); }},
        {"reason", true, [](const JsonValue& v, store::ConflictOperation& r) { return assign(r.reason, string_from_json_value(v)); }},
        {"serverValue", false, [](const JsonValue& v, store::ConflictOperation& r) { return assign(r.server_value, next_optional_json_element(v)); }},
    }}};

// Used directly and for each event of a pull batch, so a change to these rows alters both.
const RecordSpec<store::RemoteChange, 5> remote_change_spec{
    "RemoteChange",
    {{
        {"kind", true, [](const JsonValue& v, store::RemoteChange& r) { return assign(r.kind, read_operation_kind_value(v)); }},
        {"aggregateKey", true, [](const JsonValue& v, store::RemoteChange& r) { return assign(r.aggregate_key, string_from_json_value(v)); }},
        {"payload", true, [](const JsonValue& v, store::RemoteChange& r) { return assign(r.payload, copy_json(v)); }},
        {"aggregateVersion", true, [](const JsonValue& v, store::RemoteChange& r) { return assign(r.aggregate_version, read_u64_value(v)); }},
        {"operationId", false, [](const JsonValue& v, store::RemoteChange& r) { return assign(r.operation_id, next_optional_text_element(v)); }},
    }}};

const RecordSpec<store::PullBatch, 2> pull_batch_spec{
    "PullBatch",
    {{
        {"nextCursor", true, [](const JsonValue& v, store::PullBatch& r) { return assign(r.next_cursor, read_u64_value(v)); }},
        {"events", true, [](const JsonValue& v, store::PullBatch& r) { return assign(r.events, read_remote_change_list(v)); }},
    }}};

const RecordSpec<store::ExpectedScope, 2> expected_scope_spec{
    "ExpectedScope",
    {{
        {"tenantId", true, [](const JsonValue& v, store::ExpectedScope& r) { return assign(r.tenant_id, string_from_json_value(v)); }},
        {"userId", true, [](const JsonValue& v, store::ExpectedScope& r) { return assign(r.user_id, string_from_json_value(v)); }},
    }}};

}  // namespace

Result<std::string> string_from_json_value(const JsonValue& value) {
  if (!value.is_string()) return error(messages::invalid_type(value, messages::expected_string));
  return value.get<std::string>();
}

// Only null becomes absent; an empty string stays a present value.
Result<std::optional<std::string>> next_optional_text_element(const JsonValue& value) {
  if (value.is_null()) return std::optional<std::string>();
  auto text = string_from_json_value(value);
  if (!text) return std::move(text).take_error();
  return std::optional<std::string>(std::move(*text));
}

// Unlike copy_json, null collapses to no value, so the record does not show whether the key was
// null or left out.
Result<std::optional<JsonValue>> next_optional_json_element(const JsonValue& value) {
  if (value.is_null()) return std::optional<JsonValue>();
  return std::optional<JsonValue>(value);
}

// Compares the stored type exactly, since the library's is_number_integer also holds for unsigned
// numbers. Thus 5 is read, -1 is an invalid value, and 5.0 is an invalid type because it is held
// as floating point.
Result<std::uint64_t> read_u64_value(const JsonValue& value) {
  if (value.type() == Kind::number_unsigned) return value.get<std::uint64_t>();
  if (value.type() == Kind::number_integer) {
    // The parser holds non-negative integers as unsigned, so this one is negative.
    return error(messages::invalid_value("integer `" + std::to_string(value.get<std::int64_t>()) + "`",
                                         messages::expected_u64));
  }
  return error(messages::invalid_type(value, messages::expected_u64));
}

// Adds only the null case; negative and non-integer values are refused with the same messages as
// in read_u64_value.
Result<std::optional<std::uint64_t>> read_optional_u64_value(const JsonValue& value) {
  if (value.is_null()) return std::optional<std::uint64_t>();
  auto number = read_u64_value(value);
  if (!number) return std::move(number).take_error();
  return std::optional<std::uint64_t>(*number);
}

// The position in the text array is cast straight to the enumerator, so the texts and the
// enumerators must keep the same order, counted from zero.
Result<store::OperationKind> read_operation_kind_value(const JsonValue& value) {
  auto index = read_variant(value, store::operation_kind_texts);
  if (!index) return std::move(index).take_error();
  return static_cast<store::OperationKind>(*index);
}

// Depends on the same agreement between text order and enumerator values as the operation kind
// above.
Result<store::AcceptedPushStatus> read_accepted_push_status_value(const JsonValue& value) {
  auto index = read_variant(value, store::accepted_push_status_texts);
  if (!index) return std::move(index).take_error();
  return static_cast<store::AcceptedPushStatus>(*index);
}

// For CacheWrite this gives "struct CacheWrite". The array length message builds the same prefix
// itself, so a change of wording has to be made in both places.
std::string expecting_record_name(std::string_view record) { return "struct " + std::string(record); }

Result<store::OnlineSessionGrant> read_online_session_grant(const JsonValue& v) { return read_record(online_session_grant_spec, v); }
Result<store::ResumeSession> read_resume_session(const JsonValue& v) { return read_record(resume_session_spec, v); }
Result<store::EnqueueOperation> read_enqueue_operation(const JsonValue& v) { return read_record(enqueue_operation_spec, v); }
Result<store::CacheWrite> read_cache_write(const JsonValue& v) { return read_record(cache_write_spec, v); }
Result<store::AcceptOperation> read_accept_operation(const JsonValue& v) { return read_record(accept_operation_spec, v); }
Result<store::RetryOperation> read_retry_operation(const JsonValue& v) { return read_record(retry_operation_spec, v); }
Result<store::ConflictOperation> read_conflict_operation(const JsonValue& v) { return read_record(conflict_operation_spec, v); }
Result<store::RemoteChange> read_remote_change(const JsonValue& v) { return read_record(remote_change_spec, v); }
Result<store::PullBatch> read_pull_batch(const JsonValue& v) { return read_record(pull_batch_spec, v); }
Result<store::ExpectedScope> read_expected_scope(const JsonValue& v) { return read_record(expected_scope_spec, v); }

}  // namespace tendral::shell::ipc
