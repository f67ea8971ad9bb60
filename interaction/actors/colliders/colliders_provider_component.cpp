#include "interaction/actors/colliders/colliders_provider_component.h"

#include <string>

#include "engine/content/field_codec.h"
#include "engine/core/errors.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "interaction/actors/i_actor.h"

namespace Game::Interaction::Actors::Colliders {

void CollidersProviderComponent::SetMainCollider(bool state) {
    if (auto* c = MainCollider.get()) c->SetEnabled(state);
}

void CollidersProviderComponent::SetOverlapCollider(bool state) {
    if (auto* c = OverlapCollider.get()) {
        c->SetEnabled(false);
        c->SetEnabled(state);
    }
}

void CollidersProviderComponent::SetIsKinematic(bool state) {
    if (auto* r = Rigidbody.get()) r->SetIsKinematic(state);
}

void CollidersProviderComponent::SetGravity(bool state) {
    if (auto* r = Rigidbody.get()) r->SetUseGravity(state);
}

void CollidersProviderComponent::SetColliderStates(const Affordances::ColliderStates& states) {
    SetMainCollider(states.MainColliderOn);
    SetOverlapCollider(states.OverlapColliderOn);
    SetIsKinematic(states.IsKinematic);
    SetGravity(states.IsGravityEnabled);
}

Affordances::ColliderStates CollidersProviderComponent::GetColliderStates() const {
    auto* main = MainCollider.get();
    auto* overlap = OverlapCollider.get();
    auto* body = Rigidbody.get();
    if (!main || !overlap || !body) {
        std::string missing;
        auto add = [&missing](bool absent, const char* part) {
            if (!absent) return;
            if (!missing.empty()) missing += ", ";
            missing += part;
        };
        add(!body, "Rigidbody");
        add(!main, "MainCollider");
        add(!overlap, "OverlapCollider");
        // Named after the actor it belongs to, else its object.
        auto* actor = GetComponentInParent<IActor>(true);
        const std::string& owner = actor ? actor->Name() : sceneObject()->name();
        throw engine::InvalidOperationException("CollidersProviderComponent of " + owner +
                                                " cannot read its collider states: no " + missing);
    }
    Affordances::ColliderStates states;
    states.MainColliderOn = main->enabled();
    states.OverlapColliderOn = overlap->enabled();
    states.IsKinematic = body->isKinematic();
    states.IsGravityEnabled = body->useGravity();
    return states;
}

void CollidersProviderComponent::ActivateAll() {
    SetMainCollider(true);
    SetOverlapCollider(true);
    SetIsKinematic(false);
}

void CollidersProviderComponent::ActivateColliders() {
    SetMainCollider(true);
    SetOverlapCollider(true);
}

void CollidersProviderComponent::DeactivateAll() {
    SetMainCollider(false);
    SetOverlapCollider(false);
    SetIsKinematic(true);
}

void CollidersProviderComponent::DeactivateColliders() {
    SetMainCollider(false);
    SetOverlapCollider(false);
}

void CollidersProviderComponent::EnableFreeFall() {
    SetIsKinematic(false);
    SetGravity(true);
}

void CollidersProviderComponent::DisableFreeFall() {
    SetIsKinematic(true);
    SetGravity(false);
}

ENGINE_REGISTER(CollidersProviderComponent, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Interaction.Actors.Colliders.CollidersProviderComponent",
                t.Field("Rigidbody", &CollidersProviderComponent::Rigidbody);
                t.Field("MainCollider", &CollidersProviderComponent::MainCollider);
                t.Field("OverlapCollider", &CollidersProviderComponent::OverlapCollider))

}  // namespace Game::Interaction::Actors::Colliders
