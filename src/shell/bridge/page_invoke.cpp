/*
 * Passes an invoke through the authority check and then the handler, and turns a refusal or an
 * unknown name into a failure reply.
 */
#include "shell/bridge/page_invoke.hpp"

#include "bridge_types/replies.hpp"
#include "config/command_authority_messages.hpp"
#include "shell/bridge/invoke_handler.hpp"

namespace tendral::shell {

void handle_page_invoke(const config::CommandAuthority& authority, const AppHandle& app,
                        bridge::Invocation invocation) {
  if (auto allowed = authority.check(invocation.command); !allowed) {
    invocation.reply(bridge::failure_reply(allowed.error()));
    return;
  }
  // True means the handler has taken over the reply, even if it comes later; replying here as well
  // would answer twice.
  if (invoke_handler(app, invocation)) return;
  invocation.reply(bridge::failure_reply(config::messages::command_not_found(invocation.command)));
}

}  // namespace tendral::shell
