// Names of the files that downloads of the page are saved under.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/download_names.hpp"

namespace tendral::platform {
namespace {

// Covers the two steps that turn a suggested download name into a path: safe_download_name reduces
// the suggestion to a bare visible file name, and unique_download_path finds a free name for it in
// a folder. The first is checked on strings alone, the second against real entries in a temporary
// folder.
struct NameCase {
  std::string name;
  std::string suggested;
  std::string saved;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class DownloadName : public testing::TestWithParam<NameCase> {};

TEST_P(DownloadName, IsAPlainVisibleFileName) { EXPECT_EQ(safe_download_name(GetParam().suggested), GetParam().saved); }

// Folders are cut at either kind of slash, and a name with nothing left falls back to "descarga".
// The control character literal is split in two because "\x7fc" would be read as one longer hex
// escape.
INSTANTIATE_TEST_SUITE_P(
    Suggestions, DownloadName,
    testing::Values(NameCase{"plain", "informe-ventas.xlsx", "informe-ventas.xlsx"},
                    NameCase{"folders_dropped", "../../.config/autostart/x.desktop", "x.desktop"},
                    NameCase{"backslash_folders_dropped", "..\\..\\x.csv", "x.csv"},
                    NameCase{"hidden_made_visible", ".bashrc", "bashrc"},
                    NameCase{"dot_dot", "..", "descarga"}, NameCase{"empty", "", "descarga"},
                    NameCase{"control_characters_removed", "a\nb\x7f" "c.csv", "abc.csv"},
                    NameCase{"non_ascii_kept", "cuadre de caja año.csv", "cuadre de caja año.csv"}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

class DownloadFolder : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::path(testing::TempDir()) / ("downloads-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, since a stray file would
    // shift the expected numbers.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  void touch(const std::string& name) { std::ofstream(folder_ / name) << "x"; }
  std::filesystem::path folder_;
};

TEST_F(DownloadFolder, NeverNamesAnExistingEntry) {
  EXPECT_EQ(unique_download_path(folder_, "informe.csv"), folder_ / "informe.csv");
  touch("informe.csv");
  touch("informe (1).csv");
  // The number goes before the extension, and counting continues past the taken (1).
  EXPECT_EQ(unique_download_path(folder_, "informe.csv"), folder_ / "informe (2).csv");
  std::filesystem::create_directory(folder_ / "datos");
  EXPECT_EQ(unique_download_path(folder_, "datos"), folder_ / "datos (1)");
  // The link points to nothing, so a check that follows links would report the name as free; the
  // link itself has to count as an entry.
  std::filesystem::create_symlink(folder_ / "missing-target", folder_ / "enlace.txt");
  EXPECT_EQ(unique_download_path(folder_, "enlace.txt"), folder_ / "enlace (1).txt");
}

}  // namespace
}  // namespace tendral::platform
