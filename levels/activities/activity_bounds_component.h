#pragma once
// An activity's area. It asks the level to activate its activity when the party leader's
// collider lies wholly inside the trigger volume (checked each physics step while something
// stays inside), or when a hero standing inside (its position in the box) becomes the leader.
// Nothing is asked while the activity is active or the volume is muted.
#include <string>

#include "core/views/component_base.h"
#include "engine/events/subscription.h"
#include "engine/math/bounds.h"
#include "engine/physics/collider.h"
#include "engine/routines/routine.h"
#include "levels/contracts/i_activity_bounds.h"

namespace Game::Levels::Internal::Interfaces {
class ILevel;
}
namespace Game::Levels::Activities::Interfaces {
class IActivity;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}

namespace Game::Levels::Activities::Bounds {

class ActivityBoundsComponent : public QXVCore::Harrowfen::Components::ComponentBase,
                                public Interfaces::IActivityBounds {
    ENGINE_OBJECT(ActivityBoundsComponent, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using ICharacterPartySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;

    engine::Bounds Bounds() const override { return _bounds; }
    void DeactivateForTime(float seconds) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerStay(engine::Collider* other) override;

    engine::Collider* BoundsCollider() const { return _boundsCollider.get(); }
    void SetBoundsCollider(engine::Collider* collider) { _boundsCollider = collider; }

private:
    bool CanRequest() const;
    void RequestActivation();
    void OnPartyLeaderSet(const std::string& characterName);
    engine::Routine EnableAfter(float seconds);

    engine::Ref<engine::Collider> _boundsCollider;
    ICharacterPartySystem* _characterPartySystem = nullptr;
    Levels::Internal::Interfaces::ILevel* _level = nullptr;
    Activities::Interfaces::IActivity* _activity = nullptr;
    engine::Coroutine _enableCoroutine;
    engine::Subscription leaderSubscription_;
    engine::Bounds _bounds;
};

}  // namespace Game::Levels::Activities::Bounds
