#pragma once
// Editor help that names an activity's sound groups for generated code; it does nothing while
// the game runs and only keeps the designer's two values.
#include <string>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace Tamblin::Audio {

class ActivityAudioClassGenerator : public engine::GameBehaviour {
    ENGINE_OBJECT(ActivityAudioClassGenerator, engine::GameBehaviour)
public:
    const std::string& ActivityNameSpace() const { return activityNameSpace; }
    engine::Transform* SoundGroupsParent() const { return soundGroupsParent.get(); }

private:
    std::string activityNameSpace;
    engine::Ref<engine::Transform> soundGroupsParent;
};

}  // namespace Tamblin::Audio
