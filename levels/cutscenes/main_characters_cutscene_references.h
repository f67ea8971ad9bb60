#pragma once
// The heroes' names and the places a cutscene leaves them at, paired by index when the
// component wakes. Names past the last position are an error logged and left out.
#include <map>
#include <string>
#include <vector>

#include "core/views/component_base.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}

namespace Game::Levels::Internal::Systems::Cutscenes {

class MainCharactersCutsceneReferences : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(MainCharactersCutsceneReferences, QXVCore::Harrowfen::Components::ComponentBase)
public:
    void Awake() override;

    const std::vector<std::string>& ActorNames() const { return _actorNames; }
    const std::map<std::string, engine::Ref<engine::Transform>>& ActorFinalPositionsMap() const {
        return _actorFinalPositionsMap;
    }

    // Editor data, settable for scenes made in code (before the component wakes).
    void SetReferences(std::vector<std::string> names, std::vector<engine::Transform*> positions);

private:
    std::vector<std::string> _actorNames;
    std::vector<engine::Ref<engine::Transform>> _actorFinalPositions;
    std::map<std::string, engine::Ref<engine::Transform>> _actorFinalPositionsMap;
};

}  // namespace Game::Levels::Internal::Systems::Cutscenes
