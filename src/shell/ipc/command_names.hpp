/*
 * Gives each command name a single spelling as a compile-time constant, so that code which matches
 * or reports a command need not repeat the text. The views point at string literals, which last as
 * long as the program, so they can be stored in tables without copying.
 */
#pragma once
// The sixteen command names the page can invoke, compared byte for byte.

#include <string_view>

namespace tendral::shell::command_names {

// Here and below, the constant leaves out the `desktop_` that its text carries. Renaming a
// constant touches only this program, while changing a text breaks the callers that send the old
// one.
inline constexpr std::string_view offline_grant = "desktop_offline_grant";
inline constexpr std::string_view offline_resume = "desktop_offline_resume";
inline constexpr std::string_view offline_logout = "desktop_offline_logout";
inline constexpr std::string_view offline_enqueue = "desktop_offline_enqueue";
inline constexpr std::string_view offline_claim = "desktop_offline_claim";
inline constexpr std::string_view offline_accept = "desktop_offline_accept";
inline constexpr std::string_view offline_retry = "desktop_offline_retry";
inline constexpr std::string_view offline_conflict = "desktop_offline_conflict";
inline constexpr std::string_view offline_apply_pull = "desktop_offline_apply_pull";
inline constexpr std::string_view offline_projection = "desktop_offline_projection";
inline constexpr std::string_view offline_device_id = "desktop_offline_device_id";
inline constexpr std::string_view offline_status = "desktop_offline_status";
inline constexpr std::string_view offline_cache_put = "desktop_offline_cache_put";
inline constexpr std::string_view offline_cache_get = "desktop_offline_cache_get";
inline constexpr std::string_view print_inventory_ticket = "desktop_print_inventory_ticket";
inline constexpr std::string_view open_official_link = "desktop_open_official_link";

}  // namespace tendral::shell::command_names
