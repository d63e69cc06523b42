#pragma once
// The database holds verifiers of the operators' passwords and business
// data, so the folders the store creates are private to the user (0700)
// and a new database file is created readable by the user alone (0600);
// SQLite gives its log and shared-memory files the database file's mode.

#include <filesystem>

#include "common/result.hpp"

namespace tendral::offline_store {

// Creates the folder and every missing ancestor with mode 0700; existing
// folders are left as they are. Fails with the system's description.
Status create_private_folders(const std::filesystem::path& folder);

// Creates an empty file with mode 0600 when nothing stands at the path.
// Anything else (an existing file, a folder, a failure) is left for the
// database open to judge and report in its own words.
void create_private_file_if_missing(const std::filesystem::path& file);

}  // namespace tendral::offline_store
