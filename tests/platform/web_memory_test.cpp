// What the shell asks of the window's web engine to keep its memory small: the
// context's cache model and memory pressure limits, the view without a
// back/forward page cache, pages painted on the CPU without compositing. WebKit ignores a setting it refuses with only a
// critical warning (an unknown property, a threshold out of order), so criticals
// fail the test here.

#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include "platform/web_memory.hpp"

namespace tendral::platform {
namespace {

class WebMemory : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "no display: run under xvfb-run"; }
  void SetUp() override { previous_ = g_log_set_always_fatal(GLogLevelFlags(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)); }
  void TearDown() override { g_log_set_always_fatal(previous_); }

 private:
  GLogLevelFlags previous_{};
};

TEST_F(WebMemory, TheContextKeepsTheGivenDataFoldersAndTheSmallestCache) {
  auto manager = GObjectRef<WebKitWebsiteDataManager>::adopt(webkit_website_data_manager_new_ephemeral());
  GObjectRef<WebKitWebContext> context = new_lean_web_context(manager.get());
  ASSERT_TRUE(context);
  EXPECT_EQ(webkit_web_context_get_website_data_manager(context.get()), manager.get());
  EXPECT_EQ(webkit_web_context_get_cache_model(context.get()), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
}

TEST_F(WebMemory, TheViewKeepsNoBackForwardPageCache) {
  auto settings = GObjectRef<WebKitSettings>::adopt(webkit_settings_new());
  ASSERT_TRUE(webkit_settings_get_enable_page_cache(settings.get())) << "WebKit's default changed: the call may go";
  keep_no_page_history(settings.get());
  EXPECT_FALSE(webkit_settings_get_enable_page_cache(settings.get()));
}

// A policy WebKit no longer knows would be refused with a critical, failing the test.
TEST_F(WebMemory, TheViewDrawsWithoutAcceleratedCompositing) {
  auto settings = GObjectRef<WebKitSettings>::adopt(webkit_settings_new());
  draw_pages_without_compositing(settings.get());
  EXPECT_EQ(webkit_settings_get_hardware_acceleration_policy(settings.get()), WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
}

// The web process, and WebKit in the shell, read these from the environment when they start.
TEST_F(WebMemory, EngineVariablesAreSetUnlessTheUserChoseOtherwise) {
  struct Case {
    const char* variable;
    void (*set)();
  };
  for (const Case& each : {Case{"WEBKIT_SKIA_ENABLE_CPU_RENDERING", &paint_pages_on_the_cpu},
                           Case{"WEBKIT_DISABLE_DMABUF_RENDERER", &hand_frames_over_without_dmabuf}}) {
    SCOPED_TRACE(each.variable);
    g_unsetenv(each.variable);
    each.set();
    EXPECT_STREQ(g_getenv(each.variable), "1");
    g_setenv(each.variable, "0", TRUE);
    each.set();
    EXPECT_STREQ(g_getenv(each.variable), "0");
    g_unsetenv(each.variable);
  }
}

}  // namespace
}  // namespace tendral::platform
