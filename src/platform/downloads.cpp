// Downloads started by the page (workbooks, CSV exports) go to the user's
// download folder under a name that overwrites nothing. WebKit's own default
// reported finished downloads that left no file, so the destination is
// always chosen here. This can go once WebKit's default leaves on disk every
// download it reports finished, and never overwrites a file.

#include <filesystem>

#include "platform/download_names.hpp"
#include "platform/shell_state.hpp"

namespace tendral::platform {
namespace {

gboolean on_decide_destination(WebKitDownload* download, const char* suggested, gpointer) {
  std::filesystem::path folder = download_folder();
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  std::filesystem::path target = unique_download_path(folder, safe_download_name(suggested ? suggested : ""));
  // Between choosing the name and writing the file another program may take it: WebKit then fails the download.
  webkit_download_set_allow_overwrite(download, FALSE);
  GError* failure = nullptr;
  char* uri = g_filename_to_uri(target.c_str(), nullptr, &failure);
  if (uri == nullptr) {
    g_error_free(failure);
    webkit_download_cancel(download);
    return TRUE;
  }
  webkit_download_set_destination(download, uri);
  g_free(uri);
  return TRUE;
}

void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), nullptr);
}

}  // namespace

std::filesystem::path download_folder() {
  if (const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD)) return folder;
  return std::filesystem::path(g_get_home_dir()) / "Downloads";
}

void save_downloads_in_download_folder(DesktopShell::State& state) {
  g_signal_connect(state.context.get(), "download-started", G_CALLBACK(on_download_started), nullptr);
}

}  // namespace tendral::platform
