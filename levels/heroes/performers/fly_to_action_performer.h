#pragma once
// The flying mover: the hero flies to its point near the target, optionally in a flying
// animation and after a wait. The flight's direction is taken when the flight is asked for.
#include <string>

#include "engine/core/object.h"
#include "levels/heroes/performers/movement_action_performer_base.h"

namespace Tamblin::Levels::Characters {
class CharacterComponent;
}

namespace Game::Levels::Heroes::Performers {

class FlyToActionPerformer : public MovementActionPerformerBase, public IFlyer {
    ENGINE_OBJECT(FlyToActionPerformer, MovementActionPerformerBase)
public:
    void SetCharacter(::Tamblin::Levels::Characters::CharacterComponent* character) {
        _characterComponent = character;
    }
    // `triggerAnimType`: set the bool parameter `name` rather than start the animation `name`.
    void SetAnimationOverride(bool enabled, bool triggerAnimType, const std::string& name);
    void SetWaitBeforeRun(bool wait, float seconds) {
        _waitBeforeRun = wait;
        _waitDuration = seconds;
    }

protected:
    void GoToPosition(const engine::Vector3& position) override;

private:
    void Fly(const engine::Vector3& position, const engine::Vector3& direction);

    engine::Ref<::Tamblin::Levels::Characters::CharacterComponent> _characterComponent;
    bool _overrideAnimation = false;
    std::string _animOverride;
    bool _triggerAnimType = false;
    std::string _nonTriggerParameterName;
    bool _waitBeforeRun = false;
    float _waitDuration = 0.0f;
};

}  // namespace Game::Levels::Heroes::Performers
