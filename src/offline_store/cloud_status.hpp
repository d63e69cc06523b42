#pragma once
// The electronic-invoicing status that a projection carries, read from the
// top level of an operation's or a pulled change's payload. A member of
// another JSON type than the one named is passed over as if absent.

#include <optional>
#include <string>

#include "offline_store/records.hpp"

namespace tendral::offline_store {

// A sale recorded offline: "pending_reconnect" when it still has to reach
// the tax authority (requiresDian true, or documentType
// "electronic_invoice"), else its fiscalStatus or dianStatus text; other
// kinds have none.
std::optional<std::string> fiscal_cloud_status(OperationKind kind, const JsonValue& payload);

// A pulled change of any kind: its fiscalStatus, else its dianStatus text.
std::optional<std::string> pulled_cloud_status(const JsonValue& payload);

}  // namespace tendral::offline_store
