/*
 * Builds the JSON text of each command result by hand, without an intermediate JSON tree. A
 * serializer chains calls on a temporary ObjectText in the order the members must appear, and
 * finish() closes the object or hands back the first failure. Strings and JSON values pass through
 * the json writers, which can fail; numbers and operation kinds are appended directly. Absent
 * top-level values become the text null before any object is begun.
 */
#include "shell/ipc/result_writers.hpp"

namespace tendral::shell::ipc {
namespace {

// Builds `{"a":1,"b":...}` member by member; the first writer failure sticks.
class ObjectText {
 public:
  // The opening brace makes the size 1, so a size above 1 means a member is already there and a
  // comma is due.
  ObjectText() : text_("{") {}

  // A whole member text, `"key":value`.
  ObjectText& member(std::string_view member_text) {
    if (text_.size() > 1) text_ += ',';
    text_ += member_text;
    return *this;
  }
  // Neither argument is escaped: the key must need no escaping and json_text must already be valid
  // JSON. Outside text belongs in text() instead.
  ObjectText& raw(std::string_view key, std::string_view json_text) {
    if (text_.size() > 1) text_ += ',';
    text_.append("\"").append(key).append("\":").append(json_text);
    return *this;
  }
  ObjectText& text(std::string_view key, std::string_view value) { return take(key, json::write_json_string(value)); }
  ObjectText& value(std::string_view key, const json::JsonValue& value) { return take(key, json::write_json(value)); }
  ObjectText& number(std::string_view key, std::uint64_t value) { return raw(key, std::to_string(value)); }
  // Absence is written as null rather than left out, so the set of members stays constant.
  ObjectText& optional_text(std::string_view key, const std::optional<std::string>& value) {
    return value ? text(key, *value) : raw(key, "null");
  }

  // Moves the text out, so it ends the chain and may be called once. After a failure the partial
  // text is not returned.
  Result<std::string> finish() {
    if (failure_) return error(std::move(*failure_));
    text_ += '}';
    return std::move(text_);
  }

 private:
  ObjectText& take(std::string_view key, Result<std::string> written) {
    if (!written) {
      // Later failures are ignored, so the message names the earliest member that could not be
      // written.
      if (!failure_) failure_ = written.error();
      return *this;
    }
    return raw(key, *written);
  }

  std::string text_;
  std::optional<std::string> failure_;
};

}  // namespace

// The kind text goes between the quotes unescaped, so the texts of the kinds must hold no quotes,
// backslashes or control characters.
std::string serialize_operation_kind_field(store::OperationKind kind) {
  return "\"kind\":\"" + std::string(store::operation_kind_text(kind)) + "\"";
}

Result<std::string> serialize_outbox_operation(const store::OutboxOperation& op) {
  return ObjectText()
      .text("id", op.id)
      .number("sequence", op.sequence)
      .text("deviceId", op.device_id)
      .member(serialize_operation_kind_field(op.kind))
      .text("aggregateKey", op.aggregate_key)
      .number("baseVersion", op.base_version)
      .text("occurredAt", op.occurred_at)
      .value("payload", op.payload)
      .text("payloadHash", op.payload_hash)
      .finish();
}

Result<std::string> serialize_enqueue_result(const store::OutboxOperation& operation) {
  return serialize_outbox_operation(operation);
}

Result<std::string> serialize_claim_result(const std::vector<store::OutboxOperation>& operations) {
  std::string text = "[";
  for (const auto& operation : operations) {
    auto written = serialize_outbox_operation(operation);
    // One operation that cannot be written fails the whole claim result; no shortened array is
    // returned.
    if (!written) return written;
    // The opening bracket counts as one character, so the first operation gets no comma before it.
    if (text.size() > 1) text += ',';
    text += *written;
  }
  text += ']';
  return text;
}

Result<std::string> serialize_offline_session(const store::OfflineSession& session) {
  return ObjectText()
      .text("tenantId", session.tenant_id)
      .text("userId", session.user_id)
      .text("deviceId", session.device_id)
      .value("permissionSnapshot", session.permission_snapshot)
      .text("expiresAt", session.expires_at)
      .finish();
}

Result<std::string> serialize_outbox_status(const store::OutboxStatus& status) {
  return ObjectText()
      .number("cursor", status.cursor)
      .number("pending", status.pending)
      .number("inFlight", status.in_flight)
      .number("retryWait", status.retry_wait)
      .number("conflicts", status.conflicts)
      .number("failed", status.failed)
      .number("dianPendingCloud", status.dian_pending_cloud)
      .finish();
}

Result<std::string> serialize_local_projection(const std::optional<store::LocalProjection>& projection) {
  if (!projection) return std::string("null");
  return ObjectText()
      .member(serialize_operation_kind_field(projection->kind))
      .text("aggregateKey", projection->aggregate_key)
      .value("value", projection->value)
      .number("aggregateVersion", projection->aggregate_version)
      .text("syncStatus", projection->sync_status)
      .optional_text("cloudStatus", projection->cloud_status)
      .finish();
}

// No value and a held JSON null both give the text null, so the reader cannot tell them apart.
Result<std::string> serialize_cache_value(const std::optional<json::JsonValue>& value) {
  if (!value) return std::string("null");
  return json::write_json(*value);
}

Result<std::string> serialize_device_id(const std::string& device_id) { return json::write_json_string(device_id); }

}  // namespace tendral::shell::ipc
