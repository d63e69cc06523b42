#pragma once
// The updater's settings as the configuration hands them over:
//   {"endpoints": ["https://<download host>/latest.json"],
//    "pubkey": "<base64 of the minisign public key file>",
//    "windows": {"installMode": "passive"}}
// The Windows install mode has no meaning on this platform and is not read.

#include <string>

#include "common/result.hpp"
#include "json/json_text.hpp"
#include "shell/updater/minisign_verify.hpp"

namespace tendral::updater {

struct UpdaterSettings {
  std::string manifest_url;
  MinisignPublicKey public_key;
};

[[nodiscard]] Result<UpdaterSettings> read_updater_settings(const json::JsonValue& settings);

}  // namespace tendral::updater
