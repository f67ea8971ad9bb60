#pragma once
// A hero's drag offsets, in the camera's frame: added to the dragged hero's target point while
// the finger is over the sky or over the ground.
#include "core/util/config_base.h"
#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"

namespace Tamblin::Levels::Characters {

class CharacterConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(CharacterConfig, Core::Config::ConfigBase)
public:
    struct DragConfig {
        ENGINE_STRUCT(DragConfig)

        engine::Vector3 SkyOffset;
        engine::Vector3 GroundOffset;
    };

    const DragConfig& Drag() const { return _drag; }
    void SetDrag(const DragConfig& value) { _drag = value; }

private:
    DragConfig _drag;
};

class CharacterConfigComponent : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(CharacterConfigComponent, QXVCore::Harrowfen::Components::ComponentBase)
public:
    CharacterConfig* Config() const { return _config.get(); }
    void SetConfig(CharacterConfig* value) { _config = value; }

private:
    engine::Ref<CharacterConfig> _config;
};

}  // namespace Tamblin::Levels::Characters
