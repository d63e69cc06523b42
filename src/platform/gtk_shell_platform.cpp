// Window lookup, printing and the default browser for the two commands that
// need them.

#include <system_error>

#include "platform/download_names.hpp"
#include "platform/flavour.hpp"
#include "platform/page_print_job.hpp"
#include "platform/print_paper.hpp"
#include "platform/shell_state.hpp"

namespace tendral::platform {
namespace {

// A wait on the main context for one callback: the command has to answer
// synchronously, while WebKit answers the script and the print job later.
struct NestedWait {
  GMainLoop* loop = nullptr;
  bool done = false;

  void run() {
    if (done) return;
    loop = g_main_loop_new(nullptr, FALSE);
    g_main_loop_run(loop);
    g_main_loop_unref(loop);
    loop = nullptr;
  }
  void finish() {
    done = true;
    if (loop != nullptr) g_main_loop_quit(loop);
  }
};

struct PrintProgress {
  NestedWait wait;
  std::string failure;
};

void on_print_failed(WebKitPrintOperation*, GError* failure, gpointer data) {
  static_cast<PrintProgress*>(data)->failure = failure != nullptr ? failure->message : "printing failed";
}

void on_print_finished(WebKitPrintOperation*, gpointer data) { static_cast<PrintProgress*>(data)->wait.finish(); }

struct RecordAnswer {
  NestedWait wait;
  std::string text;
};

void on_record_read(GObject* view, GAsyncResult* result, gpointer data) {
  auto* answer = static_cast<RecordAnswer*>(data);
  GError* failure = nullptr;
  if (JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &failure)) {
    if (jsc_value_is_string(value)) {
      char* text = jsc_value_to_string(value);
      answer->text = text;
      g_free(text);
    }
    g_object_unref(value);
  }
  if (failure != nullptr) g_error_free(failure);
  answer->wait.finish();
}

// What the page prepared for this print (see page_print_job.hpp); a page that
// wrote nothing, or could not be asked, gets the printer's defaults.
PagePrintJob read_prepared_job(WebKitWebView* view) {
  const std::string script = "document.body ? document.body.getAttribute('" + std::string(print_job_attribute) +
                             "') : null";
  RecordAnswer answer;
  webkit_web_view_evaluate_javascript(view, script.c_str(), -1, nullptr, nullptr, nullptr, on_record_read, &answer);
  answer.wait.run();
  return read_page_print_job(answer.text);
}

std::string file_uri(const std::filesystem::path& path) {
  char* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  std::string text = uri != nullptr ? uri : "";
  g_free(uri);
  return text;
}

// Where "Print to File" writes: the test flavour's fixed file, else a file
// named after the document in the download folder, which the dialog offers
// (GTK's own offer is output.pdf in the working folder).
std::filesystem::path print_to_file_path(const std::optional<std::string>& fixed, const PagePrintJob& job) {
  if (fixed) return *fixed;
  std::filesystem::path folder = download_folder();
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return unique_download_path(folder, print_file_name(job.title));
}

GObjectRef<GtkPrintSettings> print_settings_for(const std::filesystem::path& pdf_path, GtkPageSetup* page_setup) {
  auto settings = GObjectRef<GtkPrintSettings>::adopt(gtk_print_settings_new());
  gtk_print_settings_set(settings.get(), GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
  gtk_print_settings_set(settings.get(), GTK_PRINT_SETTINGS_OUTPUT_URI, file_uri(pdf_path).c_str());
  if (page_setup != nullptr) {
    gtk_print_settings_set_paper_size(settings.get(), gtk_page_setup_get_paper_size(page_setup));
  }
  return settings;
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
  // Reading the page, the dialog and the wait run loops of their own; invokes arriving meanwhile wait their turn.
  hold_invocations(state_);
  PagePrintJob job = read_prepared_job(state_.view);
  if (!has_webview_window(label)) {  // closed while the page was read
    release_invocations(state_);
    return error("no web view window labelled " + std::string(label));
  }

  auto operation = GObjectRef<WebKitPrintOperation>::adopt(webkit_print_operation_new(state_.view));
  GObjectRef<GtkPageSetup> page_setup;
  if (job.paper) {
    page_setup = page_setup_for(*job.paper);
    webkit_print_operation_set_page_setup(operation.get(), page_setup.get());
  }
  std::optional<std::string> fixed_pdf = flavour::print_to_file_destination();
  GObjectRef<GtkPrintSettings> settings = print_settings_for(print_to_file_path(fixed_pdf, job), page_setup.get());
  if (fixed_pdf) gtk_print_settings_set_printer(settings.get(), "Print to File");
  webkit_print_operation_set_print_settings(operation.get(), settings.get());

  PrintProgress progress;
  g_signal_connect(operation.get(), "failed", G_CALLBACK(on_print_failed), &progress);
  g_signal_connect(operation.get(), "finished", G_CALLBACK(on_print_finished), &progress);
  bool started = true;
  if (fixed_pdf) {
    webkit_print_operation_print(operation.get());
  } else {
    started = webkit_print_operation_run_dialog(operation.get(), GTK_WINDOW(state_.window)) ==
              WEBKIT_PRINT_OPERATION_RESPONSE_PRINT;
  }
  if (started) progress.wait.run();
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
