#include "config/command_authority.hpp"

namespace tendral::config {
namespace {

constexpr std::string_view built_in_service_prefix = "plugin:";

}  // namespace

Status CommandAuthority::check(std::string_view command) const {
  if (command.starts_with(built_in_service_prefix)) return error(command_not_allowed_text(command));
  return {};
}

std::string command_not_found_text(std::string_view command) {
  return "Command " + std::string(command) + " not found";
}

std::string command_not_allowed_text(std::string_view command) {
  return "Command " + std::string(command) + " not allowed by ACL";
}

}  // namespace tendral::config
