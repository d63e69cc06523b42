/*
 * Assembles the program's configuration from constants and build settings: one main window, the
 * content security policy and the updater's settings. build_app_config calls the other builders
 * and returns a new object each time, with nothing kept between calls. The policy builder takes
 * its origins as a parameter; the overload without one fills them in from the build settings.
 */
#include "config/app_config.hpp"

#include "config/app_identity.hpp"
#include "config/build_settings.hpp"

namespace tendral::config {
namespace {

std::string source(std::string_view scheme, std::string_view host) {
  return std::string(scheme) + "://" + std::string(host);
}

// The WebSocket origin of the same server: https gives wss, http gives ws.
std::string socket_origin(std::string_view origin) { return "ws" + std::string(origin.substr(4)); }

// Fields not set here keep their false defaults, so the window starts neither maximized nor in
// full screen, and the web view keeps its data between starts.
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
  window.closable = true;
  window.visible = true;
  window.focused = true;
  window.decorations = true;
  window.drag_drop_enabled = true;
  return window;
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
                                    std::string(services.voice_origin) + " " + project + " " +
                                    socket_origin(project));
  // Browsers fall back to this for fetch directives not listed here, such as object-src.
  policy.emplace("default-src", "'self'");
  policy.emplace("font-src", "'self' data:");
  policy.emplace("img-src", "'self' asset: data: blob: " + project);
  policy.emplace("media-src", "'self' blob:");
  // The text recogniser compiles its WebAssembly engine, one of the program's own files;
  // 'wasm-unsafe-eval' admits that and no evaluation of strings.
  policy.emplace("script-src", "'self' 'wasm-unsafe-eval'");
  // Browsers ignore 'unsafe-inline' once the same directive holds a hash, so style hashes added by
  // policy_with_hashes would limit inline styles to the hashed ones.
  policy.emplace("style-src", "'self' 'unsafe-inline'");
  // The readers' workers are the program's own files, never blob: addresses.
  policy.emplace("worker-src", "'self'");
  return policy;
}

ContentSecurityPolicy build_content_security_policy() {
  using namespace build_settings;
  return build_content_security_policy({.api_origin = api_origin,
                                        .support_origin = support_origin,
                                        .voice_origin = voice_origin,
                                        .hosted_project_origin = hosted_project_origin});
}

std::string update_manifest_address() { return source("https", build_settings::download_host) + "/latest.json"; }

AppConfig build_app_config() {
  AppConfig config;
  config.version = std::string(product_version);
  config.identifier = std::string(app_identifier);
  config.windows = {main_window()};
  config.security.content_security_policy = build_content_security_policy();
  config.security.freeze_prototype = true;
  config.plugins.emplace("updater", updater_settings());
  return config;
}

}  // namespace tendral::config
