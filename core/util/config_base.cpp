/*
 * Passes ConfigBase, its base class and a name string to the engine's registration macro.
 */
#include "core/util/config_base.h"

namespace Core::Config {

ENGINE_REGISTER(ConfigBase, engine::ConfigAsset, "Core.Config.ConfigBase")

}  // namespace Core::Config
