/*
 * Keeps a grounded flag from a sphere cast and tells listeners when it flips. Update casts,
 * SetIsGrounded filters out repeats, and SetIsGroundedInternal stores the state, applies the
 * optional freeze and raises the event. OnFreeFallEnabled repeats just the freeze, because a hero
 * who already stands causes no flip to trigger it.
 */
#include "levels/heroes/movement/ground_check_component.h"

#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "interaction/actors/colliders/floor_collider_component.h"
#include "levels/heroes/movement/ground_check_config.h"

namespace Tamblin::Levels::Characters::Movement {

using Game::Levels::Internal::Systems::Environment::FloorColliderComponent;

void GroundCheckComponent::SetConfig(GroundCheckConfig* config) {
    _config = config;
}

void GroundCheckComponent::SetCollidersProvider(
    Game::Interaction::Actors::Colliders::CollidersProviderComponent* provider) {
    _collidersProvider = provider;
}

// Clears the flag without an event, so the first probe that finds floor counts as a change and is
// announced.
void GroundCheckComponent::OnEnable() {
    IsGrounded_ = false;
}

void GroundCheckComponent::OnDisable() {
    if (IsGrounded_) SetIsGroundedInternal(false);
}

void GroundCheckComponent::Update() {
    // With probing off, the last grounded state stays in force.
    if (!isEnabled) return;
    auto* config = _config.get();
    if (!config) return;
    auto* t = transform();
    // The offset turns and scales with the object. Unrotated at (5, 0, 3) with scale 1, an offset
    // of (0, 1, 0) starts the cast at (5, 1, 3).
    const engine::Vector3 origin = t->localToWorldMatrix().MultiplyPoint3x4(config->LocalOffset);
    const int count =
        engine::Physics::SphereCastNonAlloc(origin, config->CheckRadius, -t->up(), _raycastCache,
                                            config->CheckDistance, kGroundLayerMask);
    // Entries from count onward may be left over from earlier casts, so the loop must stop there.
    for (int i = 0; i < count; ++i) {
        auto* collider = _raycastCache[static_cast<std::size_t>(i)].collider();
        if (!collider || !collider->sceneObject()->GetComponent<FloorColliderComponent>()) continue;
        SetIsGrounded(true);
        return;
    }
    SetIsGrounded(false);
}

void GroundCheckComponent::SetIsGrounded(bool isGrounded) {
    if (isGrounded != IsGrounded_) SetIsGroundedInternal(isGrounded);
}

void GroundCheckComponent::SetIsGroundedInternal(bool isGrounded) {
    // Stored first because FreezeWhenGrounded reads it and listeners may ask IsGrounded.
    IsGrounded_ = isGrounded;
    FreezeWhenGrounded();
    OnGroundedChangedEvent.Invoke(isGrounded);
}

void GroundCheckComponent::OnFreeFallEnabled() {
    FreezeWhenGrounded();
}

void GroundCheckComponent::FreezeWhenGrounded() {
    if (!IsGrounded_ || !_setKinematicWhenGrounded) return;
    if (auto* provider = _collidersProvider.get()) provider->DisableFreeFall();
}

ENGINE_REGISTER(GroundCheckComponent, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Levels.Characters.Movement.GroundCheckComponent",
                t.Inject("_collidersProvider", &GroundCheckComponent::_collidersProvider);
                t.Field("_config", &GroundCheckComponent::_config);
                t.Field("isEnabled", &GroundCheckComponent::isEnabled);
                t.Field("_setKinematicWhenGrounded",
                        &GroundCheckComponent::_setKinematicWhenGrounded))

}  // namespace Tamblin::Levels::Characters::Movement
