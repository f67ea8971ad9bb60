#pragma once
// The hero's front to its animator, in its least form: the gesture block (locked or dragged),
// the manual-triggers-only flag, the two travel poses and the look with a body turn. The
// per-frame feed, the mouth, the head look and the other gestures come with the animation.
#include <string_view>

#include "core/views/component_base.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
namespace Game::Interaction::Performers {
class CharacterOnDragActionPerformer;
}
namespace Tamblin::Levels::Characters::Movement {
class CharacterMovement;
}

namespace Tamblin::Levels::Characters::Animation {

class CharacterAnimationController : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(CharacterAnimationController, QXVCore::Harrowfen::Components::ComponentBase)
public:
    // Locked, or the drag performer reports the hero dragged.
    bool IsBlockedFromAnimationTriggering() const;
    void SetBool(std::string_view key, bool value);

    void SetAnimator(engine::Animator* animator);
    void SetDragActionPerformer(
        Game::Interaction::Performers::CharacterOnDragActionPerformer* performer);

protected:
    engine::Ref<Game::Interaction::Performers::CharacterOnDragActionPerformer> _dragActionPerformer;
    engine::Ref<engine::Animator> _animator;
    bool _isLocked = false;
};

class CharacterAnimationComponent : public CharacterAnimationController {
    ENGINE_OBJECT(CharacterAnimationComponent, CharacterAnimationController)
public:
    void Lock() { _isLocked = true; }
    void Unlock() { _isLocked = false; }
    bool IsManualOverride() const { return _manualTriggersOnly; }
    // The designer's flag, for scenes built in code.
    void SetManualTriggersOnly(bool value) { _manualTriggersOnly = value; }

    void ZinniFly(bool isFlying);
    void PibboDoSkate(bool value);
    // Unless blocked: turns the body toward the target when it is more than maxAngleDelta
    // degrees off the hero's forward direction.
    void SetTemporaryLookingWithRotationIfNecessary(engine::Transform* targetTransform,
                                                    float maxAngleDelta);

    void SetCharacterMovement(Movement::CharacterMovement* movement);

private:
    bool _manualTriggersOnly = false;
    engine::Ref<Movement::CharacterMovement> _characterMovement;
};

}  // namespace Tamblin::Levels::Characters::Animation
