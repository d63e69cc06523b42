/*
 * Finds a page's command by name in two constant tables and starts it. Commands in the first run
 * to their end on the calling thread, and their result, error or not, becomes the reply here.
 * Commands in the second become tasks on the runtime, which receive the invocation and reply
 * themselves. If neither table has the name, the invocation stays with the caller, who has to
 * answer it.
 */
#include "shell/bridge/invoke_handler.hpp"

#include <array>
#include <string>
#include <string_view>

#include "bridge_types/replies.hpp"
#include "shell/bridge/offline_commands.hpp"
#include "shell/bridge/offline_login_commands.hpp"
#include "shell/ipc/command_names.hpp"
#include "shell/links/link_and_print_commands.hpp"

namespace tendral::shell {
namespace {

namespace names = command_names;
using json::JsonValue;

// A command that runs and replies on the calling thread.
struct SyncCommand {
  std::string_view name;
  Result<std::string> (*run)(const AppHandle& app, const JsonValue& args);
};

// The command is a template argument and not a captured value, so each use yields a plain function
// that fits the `run` pointer and a constexpr table. Before setup has registered the state,
// offline_state() throws and the command is not called.
template <Result<std::string> (*command)(OfflineState&, const JsonValue&)>
Result<std::string> with_offline_state(const AppHandle& app, const JsonValue& args) {
  return command(app.offline_state(), args);
}

// The size must equal the number of entries. With a larger one the array would compile with spare
// entries of empty name and null `run`, and a command with an empty name would match one and call
// through null.
constexpr std::array<SyncCommand, 14> sync_commands = {{
    {names::offline_logout, with_offline_state<desktop_offline_logout>},
    {names::offline_enqueue, with_offline_state<desktop_offline_enqueue>},
    {names::offline_claim, with_offline_state<desktop_offline_claim>},
    {names::offline_accept, with_offline_state<desktop_offline_accept>},
    {names::offline_retry, with_offline_state<desktop_offline_retry>},
    {names::offline_conflict, with_offline_state<desktop_offline_conflict>},
    {names::offline_apply_pull, with_offline_state<desktop_offline_apply_pull>},
    {names::offline_projection, with_offline_state<desktop_offline_projection>},
    {names::offline_device_id, with_offline_state<desktop_offline_device_id>},
    {names::offline_status, with_offline_state<desktop_offline_status>},
    {names::offline_cache_put, with_offline_state<desktop_offline_cache_put>},
    {names::offline_cache_get, with_offline_state<desktop_offline_cache_get>},
    {names::print_inventory_ticket,
     [](const AppHandle& app, const JsonValue&) { return links::desktop_print_inventory_ticket(app.platform()); }},
    {names::open_official_link,
     [](const AppHandle& app, const JsonValue& args) { return links::desktop_open_official_link(app.platform(), args); }},
}};

// An asynchronous command: a task started on the runtime that replies itself.
struct AsyncCommand {
  std::string_view name;
  // Both parameters are taken by value because the task can go on after invoke_handler has
  // returned: its copy of the handle keeps the application alive, and the invocation it owns is
  // what it replies through.
  runtime::DetachedTask (*task)(AppHandle app, bridge::Invocation invocation);
};

constexpr std::array<AsyncCommand, 2> async_commands = {{
    {names::offline_grant, desktop_offline_grant},
    {names::offline_resume, desktop_offline_resume},
}};

}  // namespace

bool invoke_handler(const AppHandle& app, bridge::Invocation& invocation) {
  for (const auto& command : sync_commands) {
    if (command.name != invocation.command) continue;
    // Moved into a local first, so the arguments live until the command has read them and the
    // reply has gone out through the same object.
    bridge::Invocation taken = std::move(invocation);
    taken.reply(bridge::reply_from(command.run(app, taken.args)));
    return true;
  }
  // Reached only when no synchronous name matched, so the invocation has not been moved from yet.
  for (const auto& command : async_commands) {
    if (command.name != invocation.command) continue;
    app.runtime().spawn(command.task(app, std::move(invocation)));
    return true;
  }
  return false;
}

}  // namespace tendral::shell
