#pragma once
// The one text the canonical payload text can fail with.

#include <string_view>

namespace tendral::offline_store {

inline constexpr std::string_view non_finite_number_text = "payload cannot contain a non-finite number";

}  // namespace tendral::offline_store
