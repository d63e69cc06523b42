// The assistant takes voice notes: the main window lets its own page use the
// microphone, and only the microphone (no camera, no screen). WebKit keeps
// media streams off unless asked, and its default answer to a capture request
// is a refusal.
//
// WebKitGTK's request names neither the asking origin nor its frame, so the
// address of the main frame stands for them; the request's own origin should
// be checked instead once WebKitGTK gives it. Other origins cannot ask through
// a frame: the policy's default-src 'self' keeps their frames out, and WebKit
// gives the microphone to same-origin documents only.

#include "platform/flavour.hpp"
#include "platform/shell_state.hpp"

namespace tendral::platform {
namespace {

bool asks_for_microphone_only(WebKitUserMediaPermissionRequest* request) {
  return webkit_user_media_permission_is_for_audio_device(request) &&
         !webkit_user_media_permission_is_for_video_device(request) &&
         !webkit_user_media_permission_is_for_display_device(request);
}

// Requests of other kinds (notifications, clipboard, location...) keep WebKit's own answer.
gboolean on_permission_request(WebKitWebView* view, WebKitPermissionRequest* request, gpointer) {
  if (!WEBKIT_IS_USER_MEDIA_PERMISSION_REQUEST(request)) return FALSE;
  if (asks_for_microphone_only(WEBKIT_USER_MEDIA_PERMISSION_REQUEST(request)) && shows_app_origin(view)) {
    webkit_permission_request_allow(request);
  } else {
    webkit_permission_request_deny(request);
  }
  return TRUE;
}

}  // namespace

void allow_voice_capture(DesktopShell::State& state) {
  WebKitSettings* settings = webkit_web_view_get_settings(state.view);
  webkit_settings_set_enable_media_stream(settings, TRUE);
  flavour::choose_capture_devices(settings);
  g_signal_connect(state.view, "permission-request", G_CALLBACK(on_permission_request), nullptr);
}

}  // namespace tendral::platform
