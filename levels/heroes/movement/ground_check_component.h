#pragma once
// The hero's floor probe: a downward sphere cast each frame against the floor layer; the first
// hit on a collider marked as floor makes the hero grounded. Movement returns to walking on it
// after a flight or a drag, and the blob shadow shows only while grounded.
#include <array>

#include "core/events/delegate_list.h"
#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "engine/physics/raycast_hit.h"

namespace Game::Interaction::Actors::Colliders {
class CollidersProviderComponent;
}

namespace Tamblin::Levels::Characters::Movement {

class GroundCheckConfig;

class GroundCheckComponent : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(GroundCheckComponent, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using OnGroundedChanged = Quillmoth::Core::Delegate<bool>;
    // Only floor colliders on this layer count.
    static constexpr int kGroundLayerMask = 1 << 10;
    static constexpr int kMaxHits = 16;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool IsGrounded() const { return IsGrounded_; }
    void AddOnGroundedChangedEvent(OnGroundedChanged handler) {
        OnGroundedChangedEvent.Add(std::move(handler));
    }
    void RemoveOnGroundedChangedEvent(const OnGroundedChanged& handler) {
        OnGroundedChangedEvent.Remove(handler);
    }

    // Probing on or off; no event.
    void SetEnabled(bool value) { isEnabled = value; }
    bool IsProbing() const { return isEnabled; }
    // Sets the state with its event, even when it does not change.
    void SetIsGroundedInternal(bool isGrounded);
    // The free handler let the hero fall: freeze it again at once when it already stands.
    void OnFreeFallEnabled();

    void SetConfig(GroundCheckConfig* config);
    void SetCollidersProvider(
        Game::Interaction::Actors::Colliders::CollidersProviderComponent* provider);
    void SetSetKinematicWhenGrounded(bool value) { _setKinematicWhenGrounded = value; }

protected:
    // Only when it differs from IsGrounded.
    void SetIsGrounded(bool isGrounded);

private:
    void FreezeWhenGrounded();

    engine::Ref<Game::Interaction::Actors::Colliders::CollidersProviderComponent>
        _collidersProvider;
    engine::Ref<GroundCheckConfig> _config;
    std::array<engine::RaycastHit, kMaxHits> _raycastCache{};
    bool isEnabled = true;
    bool _setKinematicWhenGrounded = false;
    bool IsGrounded_ = false;
    Quillmoth::Core::DelegateList<bool> OnGroundedChangedEvent;
};

}  // namespace Tamblin::Levels::Characters::Movement
