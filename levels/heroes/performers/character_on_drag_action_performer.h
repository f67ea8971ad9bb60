#pragma once
// A hero under a finger. The lift takes it out of the party's hands (it leads, its capture is
// locked, its floor probe and body collider go off, whatever it holds goes limp); each drag
// update warps it over the navigation mesh near a floor point or flies it toward a point in the
// air, both shifted by the hero's camera-frame offsets; the drop lets it fall or stop where it
// is and puts every collider back. Its dragged flag and change event are read by the hero's
// movement, animation, marker and party.
#include <memory>
#include <optional>

#include "core/events/delegate_list.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/roles/actor_role_config.h"
#include "interaction/affordances/actor_filter.h"
#include "interaction/performers/drag_action_performer_base.h"
#include "levels/heroes/performers/character_on_drag_config.h"

namespace engine {
class Camera;
}
namespace Game::Interaction::Actors::Colliders {
class CollidersProviderComponent;
}
namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}
namespace Tamblin::Levels::Characters {
class CharacterConfigComponent;
}
namespace Tamblin::Levels::Characters::Movement {
class CharacterMovement;
class GroundCheckComponent;
}  // namespace Tamblin::Levels::Characters::Movement

namespace Game::Interaction::Performers {

class CharacterOnDragActionPerformer : public DragActionPerformerBase {
    ENGINE_OBJECT(CharacterOnDragActionPerformer, DragActionPerformerBase)
public:
    using ICameraSystem = Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;
    using ICharacterPartySystem =
        Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;
    using CharacterMovement = Tamblin::Levels::Characters::Movement::CharacterMovement;
    using GroundCheckComponent = Tamblin::Levels::Characters::Movement::GroundCheckComponent;
    using CollidersProviderComponent = Actors::Colliders::CollidersProviderComponent;
    using CharacterConfigComponent = Tamblin::Levels::Characters::CharacterConfigComponent;

    // The action ids the onlookers may be busy with and still look up at the lifted hero.
    static constexpr const char* kOnlookerIdleActionId = "capture";

    // One dragger in the context and no drag running.
    bool CanPerform(const ActionInfoPtr& actionInfo) override;
    // Without a dragger in the context: "Unable to find IActor:" and the role id, nothing more.
    void PerformAction(const ActionInfoPtr& actionInfo) override;
    // An unknown context throws engine::NotImplementedException.
    void SetDragToPosition(Touch::TouchInfo* touch, engine::Vector3 position,
                           RaycastedDragContext context) override;

    // The offset in the main camera's frame at `targetPos`: x to the right as the camera sees
    // it, y up, z away from the camera along the ground.
    engine::Vector3 GetCameraOffset(const engine::Vector3& targetPos,
                                    const engine::Vector3& offset) const;

    using OnDragChanged = Quillmoth::Core::Delegate<bool>;
    void AddOnDragChangedEvent(OnDragChanged handler) {
        OnDragChangedEvent.Add(std::move(handler));
    }
    void RemoveOnDragChangedEvent(const OnDragChanged& handler) {
        OnDragChangedEvent.Remove(handler);
    }

    void SetConfig(CharacterOnDragConfig* config) { _config = config; }
    void SetDraggerRole(Actors::Roles::ActorRoleConfig* role) { _draggerRole = role; }
    void SetCaptureAction(Actors::Actions::ActionConfig* action) { _captureAction = action; }

    // For scenes built in code; content injects these.
    struct Parts {
        std::shared_ptr<ICameraSystem> cameraSystem{};
        std::shared_ptr<ICharacterPartySystem> characterParty{};
        CharacterMovement* characterMovement = nullptr;
        GroundCheckComponent* groundCheck = nullptr;
        CollidersProviderComponent* collidersProvider = nullptr;
        CharacterConfigComponent* characterConfig = nullptr;
    };
    void SetParts(const Parts& parts);

protected:
    void OnStartedAction() override;
    void OnFinishedAction() override;
    // Sets the dragged flag, then tells the subscribers.
    void SetDragged(bool isBeingDragged);

private:
    // What a drag holds while it runs. Named apart from the performer's own Lock and Unlock,
    // which they would otherwise override: a lock of the dragged action must lock it.
    void HoldForDrag();
    void ReleaseAfterDrag();
    void SetCaptureLocked(bool locked);
    engine::Camera* MainCamera() const;
    engine::Routine ClearJustBeenDroppedAfterTwoFrames();

    engine::Ref<CharacterOnDragConfig> _config;
    engine::Ref<Actors::Roles::ActorRoleConfig> _draggerRole;
    engine::Ref<Actors::Actions::ActionConfig> _captureAction;
    std::shared_ptr<ICameraSystem> _cameraSystem;
    std::shared_ptr<ICharacterPartySystem> _characterParty;
    engine::Ref<CharacterMovement> _characterMovement;
    engine::Ref<GroundCheckComponent> _groundCheck;
    engine::Ref<CollidersProviderComponent> _collidersProvider;
    engine::Ref<CharacterConfigComponent> _characterConfig;
    engine::Ref<CollidersProviderComponent> _draggedActorCapturedActorCollidersProvider;
    Affordances::ColliderStates _previousCapturedActorColliderStates;
    bool _wasLiftedUp = false;
    std::optional<engine::Coroutine> _clearDropped;
    Quillmoth::Core::DelegateList<bool> OnDragChangedEvent;
};

}  // namespace Game::Interaction::Performers
