#pragma once
// What a fault caught as an exception says: the text of a standard exception;
// nothing for any other thrown value.

#include <exception>
#include <optional>
#include <string>

namespace tendral {

inline std::optional<std::string> fault_message(const std::exception_ptr& fault) {
  try {
    std::rethrow_exception(fault);
  } catch (const std::exception& thrown) {
    return std::string(thrown.what());
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace tendral
