/*
 * Keeps the outcome of an operation in one object, which the caller tests with ok() before reading
 * either side. The general form holds a variant whose index tells value from error; the void form
 * holds just an optional error text, so a default-constructed one is a success. Implicit
 * constructors let a function return its value or error(...) directly.
 */
#pragma once
// Errors are values: an operation gives either its value or the one text
// that the caller hands on unchanged. Exceptions are reserved for faults.

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace tendral {

struct ErrorText {
  std::string text;
};

inline ErrorText error(std::string text) { return ErrorText{std::move(text)}; }

template <class T>
class [[nodiscard]] Result {
 public:
  // The alternative is picked by index because T may itself be std::string, where the type could
  // not tell a value from an error.
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(ErrorText failure) : state_(std::in_place_index<1>, std::move(failure.text)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

  const std::string& error() const { return std::get<1>(state_); }
  ErrorText take_error() && { return ErrorText{std::get<1>(std::move(state_))}; }

 private:
  std::variant<T, std::string> state_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(ErrorText failure) : failure_(std::move(failure.text)) {}

  bool ok() const { return !failure_.has_value(); }
  explicit operator bool() const { return ok(); }
  // Needs a failed result: reading the empty optional of a success is undefined.
  const std::string& error() const { return *failure_; }
  ErrorText take_error() && { return ErrorText{std::move(*failure_)}; }

 private:
  std::optional<std::string> failure_;
};

using Status = Result<void>;

}  // namespace tendral
