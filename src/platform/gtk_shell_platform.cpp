// Window lookup, printing and the default browser for the two commands that
// need them.

#include "platform/flavour.hpp"
#include "platform/shell_state.hpp"

namespace tendral::platform {
namespace {

struct PrintProgress {
  GMainLoop* loop = nullptr;
  bool finished = false;
  std::string failure;
};

void on_print_failed(WebKitPrintOperation*, GError* failure, gpointer data) {
  static_cast<PrintProgress*>(data)->failure = failure != nullptr ? failure->message : "printing failed";
}

void on_print_finished(WebKitPrintOperation*, gpointer data) {
  auto* progress = static_cast<PrintProgress*>(data);
  progress->finished = true;
  if (progress->loop != nullptr) g_main_loop_quit(progress->loop);
}

// Printing to a file chosen by the test flavour, without the dialog.
void print_without_dialog(WebKitPrintOperation* operation, const std::string& pdf_path) {
  GtkPrintSettings* settings = gtk_print_settings_new();
  gtk_print_settings_set_printer(settings, "Print to File");
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
  char* uri = g_filename_to_uri(pdf_path.c_str(), nullptr, nullptr);
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
  g_free(uri);
  webkit_print_operation_set_print_settings(operation, settings);
  g_object_unref(settings);
  webkit_print_operation_print(operation);
}

}  // namespace

bool GtkShellPlatform::has_webview_window(std::string_view label) const {
  return label == state_.options.window.label && state_.window != nullptr && state_.view != nullptr;
}

// Returns once the print job has taken the page (or the dialog was cancelled):
// the page removes what it prepared for printing as soon as the command
// answers, so answering earlier would print an emptied page.
Status GtkShellPlatform::print_webview_window(std::string_view label) {
  if (!has_webview_window(label)) return error("no web view window labelled " + std::string(label));
  auto operation = GObjectRef<WebKitPrintOperation>::adopt(webkit_print_operation_new(state_.view));
  PrintProgress progress;
  g_signal_connect(operation.get(), "failed", G_CALLBACK(on_print_failed), &progress);
  g_signal_connect(operation.get(), "finished", G_CALLBACK(on_print_finished), &progress);

  // The dialog and the wait run loops of their own; invokes arriving meanwhile wait their turn.
  hold_invocations(state_);
  bool started = true;
  if (std::optional<std::string> pdf_path = flavour::print_to_file_destination()) {
    print_without_dialog(operation.get(), *pdf_path);
  } else {
    started = webkit_print_operation_run_dialog(operation.get(), GTK_WINDOW(state_.window)) ==
              WEBKIT_PRINT_OPERATION_RESPONSE_PRINT;
  }
  if (started && !progress.finished) {
    progress.loop = g_main_loop_new(nullptr, FALSE);
    g_main_loop_run(progress.loop);
    g_main_loop_unref(progress.loop);
    progress.loop = nullptr;
  }
  g_signal_handlers_disconnect_matched(operation.get(), G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, &progress);
  release_invocations(state_);
  if (!progress.failure.empty()) return error(progress.failure);
  return {};
}

Status GtkShellPlatform::open_in_default_browser(const std::string& url) {
  GError* failure = nullptr;
  if (!g_app_info_launch_default_for_uri(url.c_str(), nullptr, &failure)) {
    std::string reason = failure != nullptr ? failure->message : "no default browser";
    if (failure != nullptr) g_error_free(failure);
    return error(reason);
  }
  return {};
}

}  // namespace tendral::platform
