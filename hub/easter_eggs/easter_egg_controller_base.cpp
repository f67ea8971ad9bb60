/*
 * Puts an egg at one of its spawn places, drawn at random, or switches it off when its setup is
 * incomplete. Initialize asks the virtual MissingReference first, so the fields a derived egg
 * needs are tested before anything is placed. Only a run that reaches its end sets
 * _hasInitialized, which the flower and the crayon test before going on with their own setup. The
 * codec below turns a spawn place into JSON and back.
 */
#include "hub/easter_eggs/easter_egg_controller_base.h"

#include "core/attributes/inspector_attributes.h"
#include "core/extensions/core_extensions.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "interaction/extensions/interaction_framework_actor_extensions.h"

namespace Tamblin::Hub {

::Game::Interaction::Actors::Actor* EasterEggControllerBase::EasterEggActor() const {
    return _easterEggActor.get();
}

const char* EasterEggControllerBase::MissingReference() const {
    return _easterEggActor ? nullptr : "_easterEggActor";
}

void EasterEggControllerBase::Initialize() {
    if (const char* field = MissingReference()) {
        engine::Debug::LogError(std::string(GetType().name) + " on '" + sceneObject()->name() +
                                    "' needs " + field + "; the egg is disabled",
                                sceneObject());
        DisableEasterEgg();
        return;
    }
    // The draw below yields an index into this list, so an empty list has to be ruled out first.
    if (_potentialSpawnPlaces.empty()) {
        DisableEasterEgg();
        engine::Debug::LogError(kNoSpawnPlacesError, sceneObject());
        return;
    }
    const int n = static_cast<int>(_potentialSpawnPlaces.size());
    const auto& place =
        _potentialSpawnPlaces[static_cast<std::size_t>(CoreExtensions::Random().Next(n))];
    engine::Transform* t = _easterEggActor->transform();
    t->SetPosition(place.Position);
    t->SetRotation(engine::Quaternion::Euler(place.Rotation));
    // Set last: both early returns above leave it false, and a derived Initialize then stops too.
    _hasInitialized = true;
}

// Does nothing for a null hero or one that holds nothing. The lock is tied to this controller's
// destroy token, not to the item's.
void EasterEggControllerBase::ReleaseHeldItem(::Game::Interaction::Actors::Actor* hero) {
    using Extensions = ::Game::Interaction::Extensions::InteractionFrameworkActorExtensions;
    ::Game::Interaction::Actors::Actor* held = nullptr;
    if (!hero || !Extensions::TryGetCapturedObject(hero, held)) return;
    held->CancelAllActions();
    Extensions::SetAllActionsLockedForInterval(held, kHeldItemLockSeconds, OnDestroyCancelToken());
    held->transform()->SetRotation(engine::Quaternion::identity());
}

// With an actor, only the actor's object is hidden and the controller's own stays active. Without
// one, the case where MissingReference names _easterEggActor, the controller's object is switched
// off instead.
void EasterEggControllerBase::DisableEasterEgg() {
    if (auto* actor = _easterEggActor.get()) {
        actor->Lock();
        actor->sceneObject()->SetActive(false);
    } else {
        sceneObject()->SetActive(false);
    }
}

}  // namespace Tamblin::Hub

namespace engine {

void FieldCodec<Tamblin::Hub::EasterEggControllerBase::PositionAndRotation>::Read(
    const nlohmann::json& j, V& v, ReadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object, got " + detail::Describe(j));
    // A member that is absent leaves its part of v untouched: {"Position": [1, 0, 2]} does not
    // change Rotation. An unknown key is reported as a failure.
    for (auto& [key, value] : j.items()) {
        ReadContext::FieldScope s(ctx, key);
        if (key == "Position")
            FieldCodec<Vector3>::Read(value, v.Position, ctx);
        else if (key == "Rotation")
            FieldCodec<Vector3>::Read(value, v.Rotation, ctx);
        else
            ctx.Fail("unknown member '" + key + "'");
    }
}

nlohmann::json FieldCodec<Tamblin::Hub::EasterEggControllerBase::PositionAndRotation>::Write(
    const V& v, WriteContext& ctx) {
    return {{"Position", FieldCodec<Vector3>::Write(v.Position, ctx)},
            {"Rotation", FieldCodec<Vector3>::Write(v.Rotation, ctx)}};
}

}  // namespace engine

ENGINE_REGISTER(Tamblin::Hub::EasterEggControllerBase,
                QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Hub.EasterEggControllerBase",
                t.Field("_easterEggActor", &Tamblin::Hub::EasterEggControllerBase::_easterEggActor)
                    .Mark<Tamblin::NotNullAttribute>();
                t.Field("_potentialSpawnPlaces",
                        &Tamblin::Hub::EasterEggControllerBase::_potentialSpawnPlaces))
