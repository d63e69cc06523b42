#pragma once
// The records that the command bridge hands to the offline store and the
// records the store gives back. The bridge reads and writes them as JSON;
// the store validates their content.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/json_text.hpp"

namespace tendral::offline_store {

using json::JsonValue;

enum class OperationKind { SaleCreate, CashOpen, CashClose, PortfolioPayment, InventoryMovement };
enum class AcceptedPushStatus { Applied, Duplicate };

// Variant texts in variant order; the store keeps the kind as this text.
inline constexpr std::array<std::string_view, 5> operation_kind_texts = {
    "sale.create", "cash.open", "cash.close", "portfolio.payment", "inventory.movement"};
inline constexpr std::array<std::string_view, 2> accepted_push_status_texts = {"applied", "duplicate"};

inline std::string_view operation_kind_text(OperationKind kind) {
  return operation_kind_texts[static_cast<std::size_t>(kind)];
}
inline std::string_view accepted_push_status_text(AcceptedPushStatus status) {
  return accepted_push_status_texts[static_cast<std::size_t>(status)];
}
std::optional<OperationKind> operation_kind_from_text(std::string_view text);

// The one kind that rewrites a record another till may have changed too (a
// closing rewrites its shift); every other kind appends a record of its own,
// which the server checks when it arrives.
inline constexpr OperationKind shared_record_kind = OperationKind::CashClose;

// Inputs.

struct OnlineSessionGrant {
  std::string tenant_id;
  std::string user_id;
  std::string login_identifier;
  std::string offline_unlock_secret;
  JsonValue permission_snapshot;
  std::string expires_at;
};

struct ResumeSession {
  std::string login_identifier;
  std::string offline_unlock_secret;
};

struct EnqueueOperation {
  std::optional<std::string> operation_id;
  OperationKind kind{};
  std::string aggregate_key;
  std::uint64_t base_version = 0;
  std::optional<std::string> occurred_at;
  JsonValue payload;
};

struct CacheWrite {
  std::string key;
  JsonValue value;
};

struct AcceptOperation {
  std::string operation_id;
  AcceptedPushStatus status{};
  std::optional<std::uint64_t> cursor;
  std::optional<JsonValue> server_result;
};

struct RetryOperation {
  std::string operation_id;
  std::string error;
};

struct ConflictOperation {
  std::string operation_id;
  std::string reason;
  std::optional<JsonValue> server_value;
};

struct RemoteChange {
  OperationKind kind{};
  std::string aggregate_key;
  JsonValue payload;
  std::uint64_t aggregate_version = 0;
  // The id of the pushed operation the server logged this change for, when it
  // says: a change that is one of this device's own comes back as an echo.
  std::optional<std::string> operation_id{};
};

struct PullBatch {
  std::uint64_t next_cursor = 0;
  std::vector<RemoteChange> events;
};

struct ExpectedScope {
  std::string tenant_id;
  std::string user_id;
};

// Results.

struct OfflineSession {
  std::string tenant_id;
  std::string user_id;
  std::string device_id;
  JsonValue permission_snapshot;
  std::string expires_at;
};

struct OutboxOperation {
  std::string id;
  std::uint64_t sequence = 0;
  std::string device_id;
  OperationKind kind{};
  std::string aggregate_key;
  std::uint64_t base_version = 0;
  std::string occurred_at;
  JsonValue payload;
  std::string payload_hash;
};

struct OutboxStatus {
  std::uint64_t cursor = 0;
  std::uint32_t pending = 0;
  std::uint32_t in_flight = 0;
  std::uint32_t retry_wait = 0;
  std::uint32_t conflicts = 0;
  std::uint32_t failed = 0;
  std::uint32_t dian_pending_cloud = 0;
};

struct LocalProjection {
  OperationKind kind{};
  std::string aggregate_key;
  JsonValue value;
  std::uint64_t aggregate_version = 0;
  std::string sync_status;
  std::optional<std::string> cloud_status;
};

}  // namespace tendral::offline_store
