#pragma once
// The JSON texts of the command results. Each record is written compact, with
// its members in the fixed order below and absent optional values as null;
// JSON values inside a record are written from their parsed form.

#include <optional>
#include <string>
#include <vector>

#include "common/result.hpp"
#include "offline_store/records.hpp"

namespace tendral::shell::ipc {

namespace store = offline_store;

// The `"kind":"<text>"` member shared by operations and projections.
std::string serialize_operation_kind_field(store::OperationKind kind);

// id, sequence, deviceId, kind, aggregateKey, baseVersion, occurredAt, payload, payloadHash
Result<std::string> serialize_outbox_operation(const store::OutboxOperation& operation);
Result<std::string> serialize_enqueue_result(const store::OutboxOperation& operation);
// A JSON array of operations in claim order; [] when nothing was claimed.
Result<std::string> serialize_claim_result(const std::vector<store::OutboxOperation>& operations);
// tenantId, userId, deviceId, permissionSnapshot, expiresAt
Result<std::string> serialize_offline_session(const store::OfflineSession& session);
// cursor, pending, inFlight, retryWait, conflicts, failed, dianPendingCloud
Result<std::string> serialize_outbox_status(const store::OutboxStatus& status);
// kind, aggregateKey, value, aggregateVersion, syncStatus, cloudStatus; null when none
Result<std::string> serialize_local_projection(const std::optional<store::LocalProjection>& projection);
Result<std::string> serialize_cache_value(const std::optional<json::JsonValue>& value);
Result<std::string> serialize_device_id(const std::string& device_id);

}  // namespace tendral::shell::ipc
