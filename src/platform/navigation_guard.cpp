// The main window shows our own origin only: a navigation to any other
// origin, and any new window, is refused, so no other page can reach the
// bridge. Blob addresses of our origin stay allowed: downloads made by the
// page use them.

#include <string_view>

#include "platform/shell_state.hpp"

namespace tendral::platform {
namespace {

bool allowed_address(std::string_view uri) {
  const std::string own = std::string(app_origin) + "/";
  const std::string own_blob = "blob:" + own;
  return uri.substr(0, own.size()) == own || uri.substr(0, own_blob.size()) == own_blob || uri == "about:blank" ||
         uri == "about:srcdoc";
}

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (uri == nullptr || !allowed_address(uri)) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

void guard_navigation(DesktopShell::State& state) {
  g_signal_connect(state.view, "decide-policy", G_CALLBACK(on_decide_policy), nullptr);
}

}  // namespace tendral::platform
