/*
 * Refuses command names that begin with the built-in services' prefix and passes every other name,
 * whether or not such a command exists.
 */
#include "config/command_authority.hpp"

#include "config/command_authority_messages.hpp"

namespace tendral::config {
namespace {

constexpr std::string_view built_in_service_prefix = "plugin:";

}  // namespace

Status CommandAuthority::check(std::string_view command) const {
  if (command.starts_with(built_in_service_prefix)) return error(messages::command_not_allowed(command));
  return {};
}

}  // namespace tendral::config
