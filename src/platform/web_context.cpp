// The web context of the main window: where the web view keeps its data, and
// the application's own origin tendral://localhost/, served from the embedded
// files. WebKitGTK cannot serve its own https origin; a custom scheme
// registered as secure and CORS-enabled gives the page a secure context
// (Web Crypto, Web Locks, lasting localStorage) all the same. It could give
// way only if WebKitGTK served an https origin from the program itself, and
// then the page's stored data, kept under this origin, would have to move.

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>

#include "config/asset_serving.hpp"
#include "platform/data_folders.hpp"
#include "platform/flavour.hpp"
#include "platform/shell_state.hpp"
#include "platform/web_memory.hpp"

namespace tendral::platform {
namespace {

constexpr const char* app_scheme = "tendral";

// Creates each missing folder from `base` down to `folder` readable by the user alone.
Status make_private_folders(const std::filesystem::path& base, const std::filesystem::path& folder) {
  std::error_code failure;
  std::filesystem::create_directories(base, failure);
  if (failure) return error("cannot create " + base.string() + ": " + failure.message());
  std::filesystem::path current = base;
  for (const auto& part : folder.lexically_relative(base)) {
    current /= part;
    if (::mkdir(current.c_str(), 0700) != 0 && errno != EEXIST) {
      return error("cannot create " + current.string() + ": " + std::strerror(errno));
    }
    if (!std::filesystem::is_directory(current, failure)) return error(current.string() + " is not a folder");
  }
  return {};
}

// The path, query and fragment of an address on the application's own origin; none for any other origin.
std::optional<std::string> path_on_app_origin(std::string_view uri) {
  std::string_view origin = app_origin;
  if (uri.substr(0, origin.size()) != origin) return std::nullopt;
  std::string_view rest = uri.substr(origin.size());
  // "tendral://localhost.evil/..." and "tendral://localhost:8/" share the prefix, not the origin.
  if (!rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#') return std::nullopt;
  return std::string(rest);
}

void serve_request(WebKitURISchemeRequest* request, gpointer data) {
  auto* state = static_cast<DesktopShell::State*>(data);
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  std::optional<std::string> path = path_on_app_origin(uri);
  if (!path) {
    GError* refused = g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "no such origin: %s", uri);
    webkit_uri_scheme_request_finish_error(request, refused);
    g_error_free(refused);
    return;
  }
  config::AssetResponse answer =
      config::serve_asset(*state->options.assets, state->options.security.content_security_policy, app_origin, *path);
  auto* body = new std::string(std::move(answer.body));
  GBytes* bytes = g_bytes_new_with_free_func(body->data(), body->size(),
                                             [](gpointer owned) { delete static_cast<std::string*>(owned); }, body);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  webkit_uri_scheme_response_set_status(response, static_cast<guint>(answer.status), nullptr);
  webkit_uri_scheme_response_set_content_type(response, answer.content_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : answer.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

// Where the web view keeps its data: folders of the user's own, or nowhere under private browsing.
Result<GObjectRef<WebKitWebsiteDataManager>> website_data_manager(const DesktopShellOptions& options) {
  if (options.window.private_browsing) {
    return GObjectRef<WebKitWebsiteDataManager>::adopt(webkit_website_data_manager_new_ephemeral());
  }
  Result<std::filesystem::path> roaming = roaming_data_folder();
  if (!roaming) return error("cannot resolve the web view's data folder: " + roaming.error());
  std::filesystem::path data = *roaming / "webview";
  std::filesystem::path cache_base = g_get_user_cache_dir();
  std::filesystem::path cache = cache_base / options.app_identifier / "webview";
  if (Status made = make_private_folders(roaming->parent_path(), data); !made) return std::move(made).take_error();
  if (Status made = make_private_folders(cache_base, cache); !made) return std::move(made).take_error();
  return GObjectRef<WebKitWebsiteDataManager>::adopt(webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr));
}

}  // namespace

bool shows_app_origin(WebKitWebView* view) {
  const char* uri = view != nullptr ? webkit_web_view_get_uri(view) : nullptr;
  std::string_view shown = uri != nullptr ? uri : "";
  std::string_view origin = app_origin;
  return shown.substr(0, origin.size() + 1) == std::string(origin) + "/";
}

Status prepare_web_context(DesktopShell::State& state) {
  auto manager = website_data_manager(state.options);
  if (!manager) return std::move(manager).take_error();
  paint_pages_on_the_cpu();
  hand_frames_over_without_dmabuf();
  state.context = new_lean_web_context(manager->get());
  WebKitWebContext* context = state.context.get();
  // The window speaks Colombian Spanish whatever the machine's locale: navigator.language,
  // Accept-Language and the native controls (a date field's day/month order) follow this.
  const char* const languages[] = {"es-CO", "es", nullptr};
  webkit_web_context_set_preferred_languages(context, languages);

  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, app_scheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, app_scheme);
  webkit_web_context_register_uri_scheme(context, app_scheme, serve_request, &state, nullptr);

  flavour::configure_web_context(context, state.options.package_info, &state.view);
  return {};
}

}  // namespace tendral::platform
