/*
 * Supplies fixed texts as views over string literals, so using one allocates nothing and the view
 * stays valid for the life of the program. A caller copies a text into a std::string before
 * joining a value to it. The limits are part of the wording only, so changing a number here
 * changes no check.
 */
#pragma once
// Every text the offline store composes itself. The command bridge hands
// them to the page unchanged, and the web application matches some of them
// (offline_scope_mismatch), so they are kept here word for word. Texts that
// end in a space take the offending value after them.

#include <string_view>

namespace tendral::offline_store::texts {

// Opening the store.
inline constexpr std::string_view unsupported_schema_version = "unsupported offline schema version: ";
inline constexpr std::string_view restarted_before_acknowledgement = "desktop restarted before server acknowledgement";

// Active scope and its grant.
inline constexpr std::string_view no_active_session = "no active offline session";
inline constexpr std::string_view grant_expired_or_revoked = "active offline grant expired or was revoked";
inline constexpr std::string_view scope_mismatch =
    "offline_scope_mismatch: request scope does not match active tenant/user";

// Field rules.
inline constexpr std::string_view bad_timestamp = "timestamp must use RFC 3339 format";
// Starts with a space because the field's name goes in front: tenantId gives "tenantId must
// contain between 1 and 128 characters". Without the space the two would run together.
inline constexpr std::string_view scope_field_length = " must contain between 1 and 128 characters";
inline constexpr std::string_view field_control_characters = " cannot contain control characters";
// Names its field itself, so nothing is joined on. The wording allows both ends: 2 and 254 fit it,
// 1 and 255 do not.
inline constexpr std::string_view login_length = "loginIdentifier must contain between 2 and 254 characters";
inline constexpr std::string_view login_control_characters = "loginIdentifier cannot contain control characters";
inline constexpr std::string_view aggregate_key_length = "aggregateKey must contain between 3 and 180 characters";
inline constexpr std::string_view aggregate_key_control_characters = "aggregateKey cannot contain control characters";
inline constexpr std::string_view invalid_cache_key = "invalid cache key";
// 1 MiB is 1,048,576 bytes, so a payload with many non-ASCII characters reaches it with fewer
// characters.
inline constexpr std::string_view payload_too_large = "JSON payload exceeds the 1 MiB local limit";
inline constexpr std::string_view payload_not_object = "JSON payload must be an object";
inline constexpr std::string_view unlock_secret_too_short = "offline unlock secret must contain at least 6 characters";

// Offline sessions.
inline constexpr std::string_view grant_expiry_window = "offline grant expiry must be within the next 30 days";
inline constexpr std::string_view cannot_derive_unlock_hash = "cannot derive offline unlock hash: ";
inline constexpr std::string_view no_grant_for_login = "no active offline grant for this login";
inline constexpr std::string_view unlock_blocked = "offline unlock is temporarily blocked after repeated failed attempts";
inline constexpr std::string_view stored_verifier_invalid = "stored offline unlock verifier is invalid";
inline constexpr std::string_view unlock_secret_invalid = "offline unlock secret is invalid";
inline constexpr std::string_view session_ended_before_acknowledgement = "session ended before server acknowledgement";

// Outbox.
inline constexpr std::string_view base_version_unsafe = "baseVersion exceeds JavaScript's safe integer range";
inline constexpr std::string_view invalid_uuid = "invalid UUID: ";
inline constexpr std::string_view operation_id_reused = "operationId was already used with different data or scope";
inline constexpr std::string_view device_sequence_unsafe = "device sequence exceeds JavaScript's safe integer range";
// Returned by OperationReader::load when its select gives no row, so an id stored under another
// user or device of the same tenant gets this text too.
inline constexpr std::string_view operation_not_found = "operation not found in active tenant";
inline constexpr std::string_view unsupported_operation_kind = "unsupported operation kind: ";
inline constexpr std::string_view cursor_unsafe = "cursor exceeds JavaScript's safe integer range";
// One text answers for both a missing error and an overlong one, so it does not tell the two
// apart.
inline constexpr std::string_view retry_error_rule = "retry error is required and must be at most 2000 characters";
inline constexpr std::string_view conflict_reason_rule = "conflict reason is required and must be at most 2000 characters";

// Remote pull.
inline constexpr std::string_view pull_batch_too_large = "pull batch cannot contain more than 1000 changes";
inline constexpr std::string_view aggregate_version_unsafe = "aggregateVersion exceeds JavaScript's safe integer range";
inline constexpr std::string_view remote_change_overlaps = "remote change overlaps unsynced local change";

}  // namespace tendral::offline_store::texts
