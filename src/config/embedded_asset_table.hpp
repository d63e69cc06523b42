#pragma once
// The table of embedded web files that this executable was linked with: each
// program links exactly one generated table (the web application, or a test
// fixture).

#include "config/embedded_assets.hpp"

namespace tendral::config {

extern const EmbeddedAssetTable embedded_asset_table;

}  // namespace tendral::config
