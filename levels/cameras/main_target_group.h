#pragma once
// The rig target group the main camera follows: the party leader, set again every time the
// leader changes. Actors are looked up in the level by name; a name the level does not hold, or
// that was never added, throws std::out_of_range.
#include <string>

#include "core/util/ordered_map.h"
#include "core/views/component_base.h"
#include "engine/camera/camera_target_group.h"

namespace Game::Interaction::Actors {
class IActor;
}
namespace Game::Levels::Internal::Interfaces {
class ILevel;
}

namespace Game::Levels::Internal::Systems::Cameras::Targets {

class MainTargetGroup : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(MainTargetGroup, QXVCore::Harrowfen::Components::ComponentBase)
public:
    engine::CameraTargetGroup* TargetGroup() const { return _rigTargetGroup.get(); }
    void SetTargetGroup(engine::CameraTargetGroup* group) { _rigTargetGroup = group; }

    // Drops every target, then adds this one.
    void SetMainTarget(const std::string& actorName);
    void AddTarget(const std::string& actorName);
    void RemoveTarget(const std::string& actorName);
    void RemoveAllTargets();

private:
    engine::Ref<engine::CameraTargetGroup> _rigTargetGroup;
    Levels::Internal::Interfaces::ILevel* _level = nullptr;
    Quillmoth::Core::OrderedMap<std::string, Interaction::Actors::IActor*> _targets;
};

}  // namespace Game::Levels::Internal::Systems::Cameras::Targets
