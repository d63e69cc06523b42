// Which capture requests the main window's web view allows, decided by the
// shell's own handler in a real WebKit view with the mock devices of the test
// flavour. (A WebDriver session cannot show this: WebKit grants every capture
// request of a page under automation without asking the program.)

#include <cstring>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/shell_state.hpp"

namespace tendral::platform {
namespace {

// Runs getUserMedia in a real web view and compares what the page receives with the expected
// outcome. SetUp builds a context, a window and a view inside the shell's state and installs the
// shell's permission handler; a test then loads an address and runs the script there. WebKit
// answers asynchronously, so load and capture_outcome each spin a main loop until their callback
// quits it.
constexpr const char* page = "<!doctype html><meta charset=\"utf-8\"><title>captura</title>";

// Serves the same page for any address of either scheme, so the cases differ by origin and not by
// content.
void serve_page(WebKitURISchemeRequest* request, gpointer) {
  // The stream reads the static text in place without copying it, hence no free function.
  GInputStream* stream = g_memory_input_stream_new_from_data(page, static_cast<gssize>(std::strlen(page)), nullptr);
  webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(std::strlen(page)), "text/html");
  g_object_unref(stream);
}

// What getUserMedia gives the page: the kinds of the tracks, or the name of the refusal.
constexpr const char* ask_for_capture = R"(
  try {
    const stream = await navigator.mediaDevices.getUserMedia(constraints);
    const kinds = stream.getTracks().map((track) => track.kind).sort().join('+');
    stream.getTracks().forEach((track) => track.stop());
    return kinds;
  } catch (refusal) {
    return refusal.name;
  })";

struct CaptureCase {
  std::string name;
  std::string page_address;
  std::string constraints;  // JSON
  std::string outcome;
};
void PrintTo(const CaptureCase& c, std::ostream* os) { *os << c.name; }

class VoiceCapture : public testing::TestWithParam<CaptureCase> {
 protected:
  // gtk_init_check reports a missing display as false, where gtk_init would end the whole test
  // program.
  static void SetUpTestSuite() { ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "no display: run under xvfb-run"; }

  void SetUp() override {
    // An ephemeral context is made for each case, so no website data carries over from one case to
    // the next.
    state_.context = GObjectRef<WebKitWebContext>::adopt(webkit_web_context_new_ephemeral());
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(state_.context.get());
    // Two secure origins: the application's own and a lookalike of it.
    for (const char* scheme : {"tendral", "tendralx"}) {
      // Browsers offer mediaDevices only to secure origins. Without this the script would fail
      // with a TypeError before any permission was asked, and the lookalike case would prove
      // nothing about the handler.
      webkit_security_manager_register_uri_scheme_as_secure(security, scheme);
      webkit_web_context_register_uri_scheme(state_.context.get(), scheme, serve_page, nullptr, nullptr);
    }
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    state_.view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(state_.context.get()));
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(state_.view));
    gtk_widget_show_all(window_);
    // Comes after the context and view are stored in the state that is passed in.
    allow_voice_capture(state_);
  }

  // Destroys the view along with its window, so state_.view must not be used afterwards.
  void TearDown() override { gtk_widget_destroy(window_); }

  void load(const std::string& address) {
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    // Connected before the load starts so that the finish cannot be missed. WebKit also reports a
    // failed load as finished, so returning from load does not prove that the page arrived.
    gulong handler = g_signal_connect(state_.view, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer data) {
                                        if (event == WEBKIT_LOAD_FINISHED) g_main_loop_quit(static_cast<GMainLoop*>(data));
                                      }),
                                      loop);
    webkit_web_view_load_uri(state_.view, address.c_str());
    g_main_loop_run(loop);
    // The handler holds the loop pointer, so it has to go before the loop is released; a later
    // load event would otherwise use freed memory.
    g_signal_handler_disconnect(state_.view, handler);
    g_main_loop_unref(loop);
  }

  std::string capture_outcome(const std::string& constraints) {
    // Lives on this stack frame, which is sound because the frame waits in g_main_loop_run until
    // the callback has filled it in.
    struct Call {
      GMainLoop* loop;
      std::string outcome;
    } call{g_main_loop_new(nullptr, FALSE), {}};
    // WebKit runs this text as the body of an async function, so the script may use await and
    // return, and the callback comes once the returned promise settles. The JSON constraints are
    // pasted in as a JavaScript literal.
    std::string body = "const constraints = " + constraints + ";" + ask_for_capture;
    webkit_web_view_call_async_javascript_function(
        state_.view, body.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
        [](GObject* view, GAsyncResult* result, gpointer data) {
          auto* call = static_cast<Call*>(data);
          GError* failure = nullptr;
          JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &failure);
          if (failure != nullptr) {
            // The prefix keeps a broken script from being taken for a refusal, which arrives as a
            // bare name such as NotAllowedError.
            call->outcome = std::string("script failed: ") + failure->message;
            g_error_free(failure);
          } else {
            char* text = jsc_value_to_string(value);
            call->outcome = text;
            g_free(text);
            g_object_unref(value);
          }
          // Reached on failure as well as success; otherwise the caller would wait forever.
          g_main_loop_quit(call->loop);
        },
        &call);
    g_main_loop_run(call.loop);
    g_main_loop_unref(call.loop);
    return call.outcome;
  }

  DesktopShell::State state_{DesktopShellOptions{}};
  GtkWidget* window_ = nullptr;
};

TEST_P(VoiceCapture, AllowsOnlyTheMicrophoneToTheApplicationsOwnPage) {
  load(GetParam().page_address);
  EXPECT_EQ(capture_outcome(GetParam().constraints), GetParam().outcome);
}

// The refused cases vary the first one by device, scheme or host. Asking for both devices must
// fail as a whole, not be narrowed to "audio".
INSTANTIATE_TEST_SUITE_P(
    Requests, VoiceCapture,
    testing::Values(
        CaptureCase{"microphone_on_own_page", "tendral://localhost/index.html", R"({"audio": true})", "audio"},
        CaptureCase{"camera_refused", "tendral://localhost/index.html", R"({"video": true})", "NotAllowedError"},
        CaptureCase{"microphone_with_camera_refused", "tendral://localhost/index.html", R"({"audio": true, "video": true})",
                    "NotAllowedError"},
        CaptureCase{"microphone_on_lookalike_origin_refused", "tendralx://localhost/index.html", R"({"audio": true})",
                    "NotAllowedError"},
        CaptureCase{"microphone_on_other_host_refused", "tendral://localhost.evil/index.html", R"({"audio": true})",
                    "NotAllowedError"}),
    [](const testing::TestParamInfo<CaptureCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tendral::platform
