#pragma once
// Base of every configuration asset made in the editor; it carries no data of its own.
#include "engine/content/scriptable_object.h"

namespace Core::Config {

class ConfigBase : public engine::ScriptableObject {
    ENGINE_OBJECT(ConfigBase, engine::ScriptableObject)
};

}  // namespace Core::Config
