#pragma once
// The sample level's walk: the party's leader walks to a point, and the action ends when the
// walk does. The lever uses it to send the leader into the second area, whose activity then
// takes over as the leader steps in.
#include <memory>

#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "interaction/performers/action_performer_base.h"

namespace engine {
class Transform;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}
namespace Tamblin::Levels::Characters {
class CharacterComponent;
}

namespace Tamblin::Activities::Sample {

class WalkLeaderPerformer : public Game::Interaction::Performers::ActionPerformerBase {
    ENGINE_OBJECT(WalkLeaderPerformer, Game::Interaction::Performers::ActionPerformerBase)
public:
    // Needs a target and a leader that is a hero.
    bool CanPerform(const ActionInfoPtr& actionInfo) override;
    void PerformAction(const ActionInfoPtr& actionInfo) override;

    void SetTarget(engine::Transform* target);

private:
    Levels::Characters::CharacterComponent* Leader() const;
    engine::Task<> Walk(Levels::Characters::CharacterComponent* hero);

    engine::Ref<engine::Transform> _target;
    std::shared_ptr<Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem>
        _characterPartySystem;
};

}  // namespace Tamblin::Activities::Sample
