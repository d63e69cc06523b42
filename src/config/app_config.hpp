#pragma once
// The configuration compiled into the program: built once at start, read-only
// afterwards. The remote services inside it are build settings (config/build_settings.hpp).

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "json/json_text.hpp"

namespace tendral::config {

struct WindowConfig {
  std::string label;
  std::string page;  // relative to the application's own origin
  std::string title;
  int width = 0;
  int height = 0;
  int min_width = 0;
  int min_height = 0;
  bool centered = false;
  // A resizable GTK window can be maximized and minimized; GTK has no switch for either alone.
  bool resizable = false;
  bool closable = false;
  bool fullscreen = false;
  bool maximized = false;
  bool visible = false;
  bool focused = false;
  bool decorations = false;
  bool drag_drop_enabled = false;  // files dropped onto the web view reach the page
  bool private_browsing = false;   // true: the web view keeps no data between starts
};

// Directive name to its sources separated by single blanks. Unordered on purpose:
// the order of the directives in the policy text carries no meaning.
using ContentSecurityPolicy = std::unordered_map<std::string, std::string>;

// HTML pages are always served with the hashes of their scripts added to the
// policy (config/asset_serving.hpp), and the page gets no script interface
// but the invoke entry, so neither is a setting.
struct SecurityConfig {
  ContentSecurityPolicy content_security_policy;
  // Object.prototype is frozen before the page's own scripts run.
  bool freeze_prototype = false;
};

struct AppConfig {
  std::string version;
  std::string identifier;
  std::vector<WindowConfig> windows;
  SecurityConfig security;
  // Service name to its settings; holds only "updater".
  std::unordered_map<std::string, json::JsonValue> plugins;
};

AppConfig build_app_config();

// The remote services the page may reach. Origins are a scheme, a host and an
// optional port, without a trailing slash (checked when the build is configured).
struct RemoteServices {
  std::string_view api_origin;             // http or https
  std::string_view support_origin;         // http or https
  std::string_view voice_origin;           // ws or wss: the conversation socket
  std::string_view hosted_project_origin;  // http or https, also reached over its ws or wss counterpart
};

// The seven directives of the window's content security policy, for the build's services.
ContentSecurityPolicy build_content_security_policy();
ContentSecurityPolicy build_content_security_policy(const RemoteServices& services);

// The https address of the update manifest on the download host.
std::string update_manifest_address();

}  // namespace tendral::config
