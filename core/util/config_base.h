#pragma once
// Base of every configuration asset made in the editor; it carries no data of its own.
#include "engine/content/config_asset.h"

namespace Core::Config {

class ConfigBase : public engine::ConfigAsset {
    ENGINE_OBJECT(ConfigBase, engine::ConfigAsset)
};

}  // namespace Core::Config
