// The main window shows our own origin only: a navigation to any other
// origin is refused, so no other page can reach the bridge. Blob addresses of
// our origin stay allowed: downloads made by the page use them. No second
// window is ever opened: a new-window request goes to the default browser when
// the shell names its address as one to open there, and is refused otherwise.

#include <iostream>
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

// WebKit opens a connection to a clicked link's host while the policy decision is still pending,
// so a refused address (or an official one, which the default browser opens instead) would be
// contacted all the same. The same feature serves <link rel=preconnect>, which the window gives
// up with it; it can come back only if WebKit learns to wait for the decision.
void stop_link_preconnect(WebKitSettings* settings) {
  WebKitFeatureList* features = webkit_settings_get_all_features();
  for (gsize index = 0; index < webkit_feature_list_get_length(features); ++index) {
    WebKitFeature* feature = webkit_feature_list_get(features, index);
    if (std::string_view(webkit_feature_get_identifier(feature)) == "LinkPreconnect") {
      webkit_settings_set_feature_enabled(settings, feature, FALSE);
    }
  }
  webkit_feature_list_unref(features);
}

// Answered here and never by WebKit, which would open the address in a new web view of ours.
void answer_new_window_request(DesktopShell::State& state, WebKitNavigationAction* action) {
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string address = uri != nullptr ? uri : "";
  const auto& opens_in_browser = state.options.opens_in_default_browser;
  if (!address.empty() && opens_in_browser && opens_in_browser(address)) {
    if (Status opened = state.platform.open_in_default_browser(address); !opened) {
      std::cerr << "could not open " << address << " in the default browser: " << opened.error() << "\n";
    }
    return;
  }
  std::cerr << "refused a new window for " << (address.empty() ? "(no address)" : address) << "\n";
}

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          gpointer data) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    answer_new_window_request(
        *static_cast<DesktopShell::State*>(data),
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision)));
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

// window.open asks for the new view without a new-window decision first; no view is given.
GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction* action, gpointer data) {
  answer_new_window_request(*static_cast<DesktopShell::State*>(data), action);
  return nullptr;
}

}  // namespace

void guard_navigation(DesktopShell::State& state) {
  stop_link_preconnect(webkit_web_view_get_settings(state.view));
  g_signal_connect(state.view, "decide-policy", G_CALLBACK(on_decide_policy), &state);
  g_signal_connect(state.view, "create", G_CALLBACK(on_create), &state);
}

}  // namespace tendral::platform
