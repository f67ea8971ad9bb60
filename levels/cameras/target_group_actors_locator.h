#pragma once
// Fills a rig target group with named level actors on its first frame (weight 1, radius 0);
// a name the level lacks is logged and skipped.
#include <string>
#include <vector>

#include "core/views/component_base.h"
#include "engine/camera/camera_target_group.h"

namespace Game::Levels::Internal::Interfaces {
class ILevel;
}

namespace Tamblin::Levels::Systems::Cutscenes::Component::TargetGroup {

class TargetGroupActorsLocator : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(TargetGroupActorsLocator, QXVCore::Harrowfen::Components::ComponentBase)
public:
    void Start() override;

    void SetTargetGroup(engine::CameraTargetGroup* group) { _targetGroup = group; }
    void SetActorNames(std::vector<std::string> names) { _actorNames = std::move(names); }
    void SetLevel(Game::Levels::Internal::Interfaces::ILevel* level) { _level = level; }

private:
    engine::Ref<engine::CameraTargetGroup> _targetGroup;
    std::vector<std::string> _actorNames;
    Game::Levels::Internal::Interfaces::ILevel* _level = nullptr;
};

}  // namespace Tamblin::Levels::Systems::Cutscenes::Component::TargetGroup
