/*
 * Starts GTK, builds the one window with its web view and runs the event loop until the process
 * ends. create connects to the display and prepares the web context, page bridge and downloads; no
 * window exists yet. run then queues one idle callback that creates the window, runs setup and
 * releases the page's waiting invocations, in that order. The State owned by DesktopShell is
 * shared by these steps and by the signal handlers, which hold plain pointers to it, so it must
 * outlive the loop.
 */
#include "platform/desktop_shell.hpp"

#include <cstdio>
#include <iostream>
#include <optional>

#include "config/web_manifest.hpp"
#include "platform/flavour.hpp"
#include "platform/main_loop.hpp"
#include "platform/shell_state.hpp"
#include "platform/web_memory.hpp"

namespace tendral::platform {
namespace {

GdkPixbuf* window_icon(const DesktopShellOptions& options) {
  int side = options.window_icon_size;
  // Four bytes per pixel: a side of 32 needs exactly 4096 bytes. Any other size gives no icon, and
  // the caller then sets none.
  if (side <= 0 || options.window_icon_rgba.size() != static_cast<std::size_t>(side * side * 4)) return nullptr;
  // The pixels stay in the executable's constant data; the pixbuf only points at them.
  return gdk_pixbuf_new_from_data(options.window_icon_rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, side, side, side * 4,
                                  nullptr, nullptr);
}

// The colour the web application declares for the moment before its page
// paints (its manifest's background colour, the sign-in's own). The window is
// shown a few hundred milliseconds before the page paints; in GTK's and
// WebKit's default colours it would flash before the first screen.
std::optional<config::RgbColour> colour_before_first_paint(const DesktopShellOptions& options) {
  if (options.assets == nullptr) return std::nullopt;
  std::optional<std::string> manifest = config::lookup_asset(*options.assets, config::web_manifest_key);
  return manifest ? config::manifest_background_colour(*manifest) : std::nullopt;
}

// Opaque, as the window is not transparent.
void start_in_colour(GtkWidget* window, WebKitWebView* view, const config::RgbColour& colour) {
  // GTK takes channels from 0 to 1 while the CSS takes hex bytes: 255, 128, 0 becomes 1.0, about
  // 0.5, 0.0 here and #ff8000 below. The view and the window behind it are coloured separately.
  GdkRGBA rgba{colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0, 1.0};
  webkit_web_view_set_background_color(view, &rgba);
  char css[64];
  std::snprintf(css, sizeof css, "window { background-color: #%02x%02x%02x; }", colour.red, colour.green, colour.blue);
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, css, -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(window), GTK_STYLE_PROVIDER(provider),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  // The style context keeps its own reference to the provider, so this one can be dropped.
  g_object_unref(provider);
}

// Closing the one window ends the event loop, and with it the process.
void on_window_destroyed(GtkWidget*, gpointer data) {
  auto* state = static_cast<DesktopShell::State*>(data);
  // GTK is destroying both widgets, so the shared state must not keep pointing at them.
  state->window = nullptr;
  state->view = nullptr;
  gtk_main_quit();
}

// Needs the context and content manager in the state. The view gets its settings and guards first,
// and the page is loaded last, so nothing of the page runs before they are in place.
void create_main_window(DesktopShell::State& state) {
  const config::WindowConfig& config = state.options.window;
  state.view = flavour::new_web_view(state.context.get(), state.content_manager.get());
  WebKitSettings* settings = webkit_web_view_get_settings(state.view);
  webkit_settings_set_enable_javascript(settings, TRUE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  keep_no_page_history(settings);
  draw_pages_without_compositing(settings);
  guard_navigation(state);
  allow_voice_capture(state);
  // The web view accepts dropped files by itself.
  if (!config.drag_drop_enabled) gtk_drag_dest_unset(GTK_WIDGET(state.view));

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  state.window = window;
  gtk_window_set_title(GTK_WINDOW(window), config.title.c_str());
  gtk_window_set_default_size(GTK_WINDOW(window), config.width, config.height);
  GdkGeometry minimum{};
  minimum.min_width = config.min_width;
  minimum.min_height = config.min_height;
  // Only the minimum size is marked as set, so the other zero fields of the geometry are ignored.
  gtk_window_set_geometry_hints(GTK_WINDOW(window), nullptr, &minimum, GDK_HINT_MIN_SIZE);
  gtk_window_set_resizable(GTK_WINDOW(window), config.resizable);
  gtk_window_set_decorated(GTK_WINDOW(window), config.decorations);
  gtk_window_set_deletable(GTK_WINDOW(window), config.closable);
  if (config.centered) gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
  if (config.maximized) gtk_window_maximize(GTK_WINDOW(window));
  if (config.fullscreen) gtk_window_fullscreen(GTK_WINDOW(window));
  if (GdkPixbuf* icon = window_icon(state.options)) {
    gtk_window_set_icon(GTK_WINDOW(window), icon);
    // The window holds its own reference to the icon; this releases the one window_icon returned.
    g_object_unref(icon);
  }
  if (std::optional<config::RgbColour> colour = colour_before_first_paint(state.options)) {
    start_in_colour(window, state.view, *colour);
  }
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(state.view));
  g_signal_connect(window, "destroy", G_CALLBACK(on_window_destroyed), &state);

  std::string start = std::string(app_origin) + "/" + config.page;
  webkit_web_view_load_uri(state.view, start.c_str());
  if (config.visible) gtk_widget_show_all(window);
  if (config.focused) gtk_window_present(GTK_WINDOW(window));
}

}  // namespace

Result<std::unique_ptr<DesktopShell>> DesktopShell::create(DesktopShellOptions options) {
  GError* failure = nullptr;
  // Unlike gtk_init, this call reports a missing display to the caller instead of ending the
  // program.
  if (!gtk_init_with_args(nullptr, nullptr, nullptr, nullptr, nullptr, &failure)) {
    // The message is copied because freeing the GError frees its text too.
    std::string reason = failure != nullptr ? failure->message : "cannot open the display";
    if (failure != nullptr) g_error_free(failure);
    return error(reason);
  }
  auto state = std::make_unique<State>(std::move(options));
  if (Status prepared = prepare_web_context(*state); !prepared) return std::move(prepared).take_error();
  install_page_bridge(*state);
  save_downloads_in_download_folder(*state);
  // The constructor is private, which std::make_unique could not call.
  return std::unique_ptr<DesktopShell>(new DesktopShell(std::move(state)));
}

DesktopShell::DesktopShell(std::unique_ptr<State> state) : state_(std::move(state)) {}

// Defined here because the header only declares State, and destroying the unique_ptr needs the
// full type.
DesktopShell::~DesktopShell() = default;

bridge::ShellPlatform& DesktopShell::platform() { return state_->platform; }

void DesktopShell::run(std::function<Status()> setup, std::function<void(bridge::Invocation)> deliver) {
  struct Start {
    State* state;
    std::function<Status()> setup;
  };
  // Stored before the loop starts, so it is in place when the waiting invocations are released.
  state_->deliver = std::move(deliver);
  // Lives on the heap until GLib removes the idle source, whose destroy callback deletes it.
  auto* start = new Start{state_.get(), std::move(setup)};
  // The first ready event: the window, then setup, then the invokes that waited.
  g_idle_add_full(
      G_PRIORITY_HIGH,
      [](gpointer data) -> gboolean {
        auto* start = static_cast<Start*>(data);
        create_main_window(*start->state);
        // When setup fails the process ends with status 1, and the waiting invocations are not
        // released.
        if (Status ready = start->setup(); !ready) {
          std::cerr << ready.error() << "\n";
          end_process_now(1);
        }
        release_invocations(*start->state);
        // Removing the source makes this callback run once.
        return G_SOURCE_REMOVE;
      },
      start, [](gpointer data) { delete static_cast<Start*>(data); });
  // Blocks until on_window_destroyed quits the loop. run is declared noreturn, so the process must
  // end right after.
  gtk_main();
  end_process_now(0);
}

}  // namespace tendral::platform
