/*
 * Looks up a key in the arguments, converts the value and, on failure, wraps the reason in a text
 * naming the key and the command. `command_arg` holds that sequence once, and the one-line
 * functions only choose the conversion, so records and plain values are rejected in the same form.
 * The optional scope goes its own way, since for it a missing key is an answer and not an error.
 * Nothing is kept between calls, so the order in which a command reads its arguments decides which
 * error it reports first.
 */
#include "shell/ipc/command_args.hpp"

#include <limits>

#include "shell/ipc/reading_messages.hpp"

namespace tendral::shell::ipc {
namespace {

// Arguments that are not a JSON object hold no key at all.
const JsonValue* find_argument(const JsonValue& args, std::string_view key) {
  if (!args.is_object()) return nullptr;
  auto found = args.find(key);
  // The pointer leads into `args` and must not outlive it. A key holding JSON null is found,
  // unlike a missing key.
  return found == args.end() ? nullptr : &*found;
}

// The return type is the reader's own, so a new argument type needs only a new reader: a function
// from one JSON value to a `Result` with a text as its error.
template <class Reader>
auto command_arg(std::string_view command, std::string_view key, const JsonValue& args, Reader read)
    -> decltype(read(args)) {
  const JsonValue* value = find_argument(args, key);
  if (value == nullptr) {
    // The reason repeats both names: key `limit` of command `x` gives "invalid args `limit` for
    // command `x`: command x missing required key limit".
    return error(messages::invalid_args(key, command, messages::missing_argument(command, key)));
  }
  auto result = read(*value);
  if (!result) return error(messages::invalid_args(key, command, result.error()));
  return result;
}

Result<bool> read_bool(const JsonValue& value) {
  if (!value.is_boolean()) return error(messages::invalid_type(value, messages::expected_boolean));
  return value.get<bool>();
}

Result<std::uint32_t> read_u32(const JsonValue& value) {
  constexpr auto max = std::numeric_limits<std::uint32_t>::max();
  // The kind is tested first, so the read and the narrowing cast cannot change the number.
  // 4294967295 passes; 4294967296 is unsigned but too large and goes on to the range error.
  if (value.type() == JsonValue::value_t::number_unsigned && value.get<std::uint64_t>() <= max) {
    return static_cast<std::uint32_t>(value.get<std::uint64_t>());
  }
  // An integer that does not fit is a wrong value, so -1 gives "invalid value: integer `-1`"; 1.5
  // or a text is a wrong type and gets the last error instead. A number stored as signed is
  // refused whatever its size.
  if (value.type() == JsonValue::value_t::number_unsigned || value.type() == JsonValue::value_t::number_integer) {
    return error(messages::invalid_value(messages::describe_found(value), messages::expected_u32));
  }
  return error(messages::invalid_type(value, messages::expected_u32));
}

}  // namespace

Result<store::OnlineSessionGrant> online_session_grant_command_arg(std::string_view c, std::string_view k, const JsonValue& a) { return command_arg(c, k, a, read_online_session_grant); }
Result<store::ResumeSession> resume_session_command_arg(std::string_view c, std::string_view k, const JsonValue& a) { return command_arg(c, k, a, read_resume_session); }
Result<store::EnqueueOperation> enqueue_operation_command_arg(std::string_view c, std::string_view k, const JsonValue& a) { return command_arg(c, k, a, read_enqueue_operation); }
Result<store::CacheWrite> cache_write_command_arg(std::string_view c, std::string_view k, const JsonValue& a) { return command_arg(c, k, a, read_cache_write); }
Result<store::AcceptOperation> accept_operation_command_arg(std::string_view c, std::string_view k, const JsonValue& a) { return command_arg(c, k, a, read_accept_operation); }
Result<store::RetryOperation> retry_operation_command_arg(std::string_view c, std::string_view k, const JsonValue& a) { return command_arg(c, k, a, read_retry_operation); }
Result<store::ConflictOperation> conflict_operation_command_arg(std::string_view c, std::string_view k, const JsonValue& a) { return command_arg(c, k, a, read_conflict_operation); }
Result<store::PullBatch> pull_batch_command_arg(std::string_view c, std::string_view k, const JsonValue& a) { return command_arg(c, k, a, read_pull_batch); }
Result<store::OperationKind> operation_kind_command_arg(std::string_view c, std::string_view k, const JsonValue& a) { return command_arg(c, k, a, read_operation_kind_value); }
Result<std::string> string_command_arg(std::string_view c, std::string_view k, const JsonValue& a) { return command_arg(c, k, a, string_from_json_value); }
Result<bool> bool_command_arg(std::string_view c, std::string_view k, const JsonValue& a) { return command_arg(c, k, a, read_bool); }
Result<std::uint32_t> u32_command_arg(std::string_view c, std::string_view k, const JsonValue& a) { return command_arg(c, k, a, read_u32); }

Result<std::optional<store::ExpectedScope>> expected_scope_command_arg(std::string_view command, std::string_view key,
                                                                      const JsonValue& args) {
  const JsonValue* value = find_argument(args, key);
  // The empty optional is a success, which lets the caller tell "no scope given" from a scope that
  // could not be read.
  if (value == nullptr || value->is_null()) return std::optional<store::ExpectedScope>();
  auto scope = read_expected_scope(*value);
  // A scope that is present but malformed is rejected; taking it as absent would hide the mistake
  // from the caller.
  if (!scope) return error(messages::invalid_args(key, command, scope.error()));
  return std::optional<store::ExpectedScope>(std::move(*scope));
}

}  // namespace tendral::shell::ipc
