/*
 * Finds a kind by its text's index: "cash.close" at 2 gives CashClose; unknown or differently
 * cased text gives nullopt.
 */
#include "offline_store/records.hpp"

namespace tendral::offline_store {

std::optional<OperationKind> operation_kind_from_text(std::string_view text) {
  for (std::size_t i = 0; i < operation_kind_texts.size(); ++i) {
    if (operation_kind_texts[i] == text) return static_cast<OperationKind>(i);
  }
  return std::nullopt;
}

}  // namespace tendral::offline_store
