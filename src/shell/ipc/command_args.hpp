#pragma once
// Argument readers: take one argument out of a command's JSON arguments and
// give the value, or the text with which the command is rejected:
// "invalid args `{key}` for command `{command}`: {reason}".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shell/ipc/record_readers.hpp"

namespace tendral::shell::ipc {

Result<store::OnlineSessionGrant> online_session_grant_command_arg(std::string_view command, std::string_view key, const JsonValue& args);
Result<store::ResumeSession> resume_session_command_arg(std::string_view command, std::string_view key, const JsonValue& args);
Result<store::EnqueueOperation> enqueue_operation_command_arg(std::string_view command, std::string_view key, const JsonValue& args);
Result<store::CacheWrite> cache_write_command_arg(std::string_view command, std::string_view key, const JsonValue& args);
Result<store::AcceptOperation> accept_operation_command_arg(std::string_view command, std::string_view key, const JsonValue& args);
Result<store::RetryOperation> retry_operation_command_arg(std::string_view command, std::string_view key, const JsonValue& args);
Result<store::ConflictOperation> conflict_operation_command_arg(std::string_view command, std::string_view key, const JsonValue& args);
Result<store::PullBatch> pull_batch_command_arg(std::string_view command, std::string_view key, const JsonValue& args);
Result<store::OperationKind> operation_kind_command_arg(std::string_view command, std::string_view key, const JsonValue& args);
Result<std::string> string_command_arg(std::string_view command, std::string_view key, const JsonValue& args);

// `expectedScope` is optional: a missing key and JSON null both give no scope.
Result<std::optional<store::ExpectedScope>> expected_scope_command_arg(std::string_view command, std::string_view key, const JsonValue& args);

// The plain values of the command table: `revokeGrant` is a JSON boolean only;
// `limit` an integer from 0 to 4294967295 written without fraction or exponent.
Result<bool> bool_command_arg(std::string_view command, std::string_view key, const JsonValue& args);
Result<std::uint32_t> u32_command_arg(std::string_view command, std::string_view key, const JsonValue& args);

}  // namespace tendral::shell::ipc
