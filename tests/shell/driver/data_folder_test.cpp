/*
 * Checks which folder roaming_data_folder picks from XDG_DATA_HOME and HOME, and the error when
 * neither will do. Each case writes both variables into this process's own environment, resolves
 * the folder and compares the path or the text; the variables then stay as the last case left
 * them.
 */
#include "platform/data_folders.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace tendral::platform {
namespace {

struct FolderCase {
  const char* name;
  std::optional<std::string> xdg_data_home;
  std::optional<std::string> home;
  std::optional<std::string> folder;  // none: the resolution fails
};
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

// A relative path counts as no path: `data` falls back to HOME, and with HOME empty as well the
// resolution fails.
const FolderCase folder_cases[] = {
    {"xdg_data_home_first", "/srv/data", "/home/ana", "/srv/data/com.tendral.pos"},
    {"home_without_xdg", std::nullopt, "/home/ana", "/home/ana/.local/share/com.tendral.pos"},
    {"empty_xdg_is_passed_over", "", "/home/ana", "/home/ana/.local/share/com.tendral.pos"},
    {"relative_xdg_is_passed_over", "data", "/home/ana", "/home/ana/.local/share/com.tendral.pos"},
    {"nothing_usable", "data", "", std::nullopt},
    {"nothing_set", std::nullopt, std::nullopt, std::nullopt},
};

void set_or_clear(const char* name, const std::optional<std::string>& value) {
  // The 1 overwrites a value already present. An empty text is set as empty, which is a different
  // state from unset, and the cases need both.
  if (value) ::setenv(name, value->c_str(), 1);
  else ::unsetenv(name);
}

class RoamingDataFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(RoamingDataFolder, FollowsTheXdgRules) {
  const auto& c = GetParam();
  // Both variables are written in every case, so nothing leaks in from the caller's environment or
  // the previous case.
  set_or_clear("XDG_DATA_HOME", c.xdg_data_home);
  set_or_clear("HOME", c.home);
  auto folder = roaming_data_folder();
  if (c.folder) {
    ASSERT_TRUE(folder.ok()) << folder.error();
    EXPECT_EQ(folder->string(), *c.folder);
  } else {
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error(), "neither XDG_DATA_HOME nor HOME names an absolute folder");
  }
}

INSTANTIATE_TEST_SUITE_P(Platform, RoamingDataFolder, ::testing::ValuesIn(folder_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tendral::platform
