#include "core/config_base.h"

namespace Core::Config {

ENGINE_REGISTER(ConfigBase, engine::ScriptableObject, "Core.Config.ConfigBase")

}  // namespace Core::Config
