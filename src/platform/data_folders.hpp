#pragma once
// Where the program keeps its data on Linux: the roaming data folder of the
// application identifier, after the XDG base-directory rules.

#include <filesystem>

#include "common/result.hpp"

namespace tendral::platform {

// $XDG_DATA_HOME/com.tendral.pos, else $HOME/.local/share/com.tendral.pos.
// A variable that is empty or not an absolute path is passed over, as the
// XDG rules ask. The folder itself is not created here.
Result<std::filesystem::path> roaming_data_folder();

}  // namespace tendral::platform
