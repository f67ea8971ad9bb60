#pragma once
// Common base of the ground, free and warp handlers: the hero's actor, the turning step about
// the actor's own up axis and the straight stepping of the free and warp moves.
#include <functional>
#include <string_view>

#include "core/views/component_base.h"
#include "engine/routines/routine.h"
#include "levels/heroes/movement/i_character_movement_handler.h"

namespace engine {
class Transform;
}
namespace Game::Interaction::Actors {
class IActor;
}

namespace Tamblin::Levels::Characters::Movement {

class MovementBase : public QXVCore::Harrowfen::Components::ComponentBase,
                     public MovementHandlerEvents {
    ENGINE_OBJECT(MovementBase, QXVCore::Harrowfen::Components::ComponentBase)
public:
    float ThresholdToSnap() const { return _thresholdToSnap; }
    // Kept within 0.001 to 5 degrees.
    void SetThresholdToSnap(float degrees);

    // For scenes built in code; content injects it.
    void SetActor(Game::Interaction::Actors::IActor* actor) { _actor = actor; }

protected:
    engine::Transform* Transform() const;
    // Turns the fraction rotSpeed x frame time of the remaining angle about the actor's own up
    // axis, the whole rest below the snap threshold; true once the turn is finished.
    bool UpdateRotateAroundLocalY(float rotSpeed, const engine::Vector3& targetForwardVector);

    // False, with an error naming the handler, for a target beyond the threshold at a speed
    // not above 0: it would never be reached.
    bool CanReach(const engine::Vector3& target, float speed, float threshold,
                  std::string_view handler) const;
    // The straight move of the free and warp handlers, its first step inside the call: each
    // frame `place` gets the point the fraction elapsed / duration of the rest of the way on,
    // until the actor is within the threshold of the target on each axis.
    engine::Routine StepToward(engine::Vector3 target, float speed, float threshold,
                               std::function<void(const engine::Vector3&)> place);

    Game::Interaction::Actors::IActor* _actor = nullptr;
    float _thresholdToSnap = 0.05f;
};

}  // namespace Tamblin::Levels::Characters::Movement
