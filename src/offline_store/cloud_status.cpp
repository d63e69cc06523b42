/*
 * Derives a status text from top-level payload members: fiscal_cloud_status applies its rules for
 * sales first and then falls back on pulled_cloud_status.
 */
#include "offline_store/cloud_status.hpp"

namespace tendral::offline_store {
namespace {

// The pointer refers into the payload, so it is usable only while that payload lives unchanged.
const JsonValue* member(const JsonValue& payload, const char* name) {
  if (!payload.is_object()) return nullptr;
  const auto found = payload.find(name);
  return found == payload.end() ? nullptr : &*found;
}

std::optional<std::string> string_member(const JsonValue& payload, const char* name) {
  const JsonValue* value = member(payload, name);
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

}  // namespace

std::optional<std::string> fiscal_cloud_status(OperationKind kind, const JsonValue& payload) {
  if (kind != OperationKind::SaleCreate) return std::nullopt;
  if (const JsonValue* requires_dian = member(payload, "requiresDian");
      requires_dian && requires_dian->is_boolean() && requires_dian->get<bool>()) {
    return "pending_reconnect";
  }
  // An absent or non-string member gives nullopt, which never equals the text, so the sale falls
  // through to its status members.
  if (string_member(payload, "documentType") == "electronic_invoice") return "pending_reconnect";
  return pulled_cloud_status(payload);
}

std::optional<std::string> pulled_cloud_status(const JsonValue& payload) {
  if (auto status = string_member(payload, "fiscalStatus")) return status;
  return string_member(payload, "dianStatus");
}

}  // namespace tendral::offline_store
