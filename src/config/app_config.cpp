#include "config/app_config.hpp"

#include <stdexcept>

#include "config/app_identity.hpp"
#include "config/build_settings.hpp"

namespace tendral::config {
namespace {

std::string source(std::string_view scheme, std::string_view host) {
  return std::string(scheme) + "://" + std::string(host);
}

// The WebSocket origin of the same server: https gives wss, http gives ws.
std::string socket_origin(std::string_view origin) { return "ws" + std::string(origin.substr(4)); }

WindowConfig main_window() {
  WindowConfig window;
  window.label = std::string(main_window_label);
  window.page = "index.html";
  window.title = std::string(product_name);
  window.width = 1440;
  window.height = 900;
  window.min_width = 1024;
  window.min_height = 700;
  window.centered = true;
  window.resizable = true;
  window.maximizable = true;
  window.minimizable = true;
  window.closable = true;
  window.visible = true;
  window.focused = true;
  window.decorations = true;
  window.drag_drop_enabled = true;
  return window;
}

// Constant input; a text that does not parse is a fault of the build.
DevServerAddress parse_dev_server_address(std::string_view address) {
  std::size_t scheme_end = address.find("://");
  std::size_t host_start = scheme_end + 3;
  std::size_t port_start = address.find(':', host_start);
  std::size_t path_start = address.find('/', host_start);
  if (scheme_end == std::string_view::npos || port_start == std::string_view::npos ||
      path_start == std::string_view::npos || port_start > path_start) {
    throw std::logic_error("development server address does not parse");
  }
  DevServerAddress parsed;
  parsed.scheme = std::string(address.substr(0, scheme_end));
  parsed.host = std::string(address.substr(host_start, port_start - host_start));
  parsed.port = std::stoi(std::string(address.substr(port_start + 1, path_start - port_start - 1)));
  parsed.path = std::string(address.substr(path_start));
  return parsed;
}

json::JsonValue updater_settings() {
  return json::JsonValue{
      {"endpoints", json::JsonValue::array({update_manifest_address()})},
      {"pubkey", std::string(build_settings::update_public_key)},
      {"windows", {{"installMode", "passive"}}},
  };
}

}  // namespace

ContentSecurityPolicy build_content_security_policy(const RemoteServices& services) {
  const std::string project(services.hosted_project_origin);
  ContentSecurityPolicy policy;
  policy.emplace("connect-src", "'self' " + std::string(services.api_origin) + " " +
                                    std::string(services.support_origin) + " " +
                                    source("wss", services.voice_api_host) + " " + project + " " +
                                    socket_origin(project));
  policy.emplace("default-src", "'self'");
  policy.emplace("font-src", "'self' data:");
  policy.emplace("img-src", "'self' asset: data: blob: " + project);
  policy.emplace("media-src", "'self' blob:");
  policy.emplace("script-src", "'self'");
  policy.emplace("style-src", "'self' 'unsafe-inline'");
  return policy;
}

ContentSecurityPolicy build_content_security_policy() {
  using namespace build_settings;
  return build_content_security_policy({.api_origin = api_origin,
                                        .support_origin = support_origin,
                                        .voice_api_host = voice_api_host,
                                        .hosted_project_origin = hosted_project_origin});
}

std::string update_manifest_address() { return source("https", build_settings::download_host) + "/latest.json"; }

AppConfig build_app_config() {
  AppConfig config;
  config.product_name = std::string(product_name);
  config.version = std::string(product_version);
  config.identifier = std::string(app_identifier);
  config.windows = {main_window()};
  config.security.content_security_policy = build_content_security_policy();
  config.security.policy_may_be_extended = true;
  config.security.freeze_prototype = true;
  config.build.dev_server = parse_dev_server_address("http://localhost:5173/");
  config.build.frontend_folder = "../../web/dist";
  config.bundle.icons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png", "icons/icon.icns",
                         "icons/icon.ico"};
  config.bundle.targets = "all";
  config.plugins.emplace("updater", updater_settings());
  return config;
}

}  // namespace tendral::config
