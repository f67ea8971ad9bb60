/*
 * Runs the wash rounds of one vehicle by counting the reports of its patches. Activate builds and
 * shuffles the list of body colours, and Initialize then starts a round by taking the next colour,
 * zeroing the counts and subscribing to the patches again. Activate has to come first, because
 * with an empty colour list Initialize leaves the body material as it is. The soaped and rinsed
 * counts run independently of each other.
 */
#include "activities/slime/slime_wash/slime_wash_vehicle_controller.h"

#include "activities/slime/shared/i_revav_ezadi_provider.h"
#include "core/extensions/core_extensions.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/scene/scene_object.h"
#include "interaction/actors/actor.h"

namespace Tamblin::Activities::RevavEzadi::SlimeWash {

void SlimeWashVehicleController::SetParts(const Parts& parts) {
    cleanableSlimes.assign(parts.cleanableSlimes.begin(), parts.cleanableSlimes.end());
    cleanableSlimeActors.assign(parts.cleanableSlimeActors.begin(),
                                parts.cleanableSlimeActors.end());
    meshRenderer = parts.meshRenderer;
    colors.assign(parts.colors.begin(), parts.colors.end());
    actorPusher = parts.actorPusher;
    RefreshLists();
}

// Rebuilds the raw pointer views from the Ref lists. Empty entries stay in as null, so positions
// match the source lists and callers have to test each pointer.
void SlimeWashVehicleController::RefreshLists() {
    slimes_.clear();
    for (auto& slime : cleanableSlimes) slimes_.push_back(slime.get());
    slimeActors_.clear();
    for (auto& actor : cleanableSlimeActors) slimeActors_.push_back(actor.get());
}

void SlimeWashVehicleController::Awake() {
    VehicleController::Awake();
    RefreshLists();
}

void SlimeWashVehicleController::OnDestroy() {
    patchSubscriptions_.clear();
    VehicleController::OnDestroy();
}

SlimeWashVehicleController::Primary SlimeWashVehicleController::GetDominantPrimary(
    const engine::Color& c) {
    // The comparisons are strict, so a tie for the highest channel gives None: (0.8, 0.8, 0.1) has
    // no dominant primary, while (0.2, 0.7, 0.3) is Green.
    if (c.r > c.g && c.r > c.b) return Primary::Red;
    if (c.g > c.r && c.g > c.b) return Primary::Green;
    if (c.b > c.r && c.b > c.g) return Primary::Blue;
    return Primary::None;
}

void SlimeWashVehicleController::Activate() {
    RefreshLists();
    colorMaterials.clear();
    for (auto& material : colors) colorMaterials.push_back(material.get());
    const Primary primary =
        _slimeProvider ? GetDominantPrimary(_slimeProvider->SlimeColor()) : Primary::None;
    // This relies on the colours being listed in the order red, green, blue. Green has the value
    // 2, so slot 1 is erased and three colours become two. For None the subtraction wraps around
    // to a huge index, which is why None is tested before the erase.
    const auto slot = static_cast<std::size_t>(primary) - 1;
    if (primary != Primary::None && slot < colorMaterials.size())
        colorMaterials.erase(colorMaterials.begin() + static_cast<std::ptrdiff_t>(slot));
    ::CoreExtensions::Shuffle(colorMaterials);
    colorIndex = 0;
    sceneObject()->SetActive(true);
}

void SlimeWashVehicleController::Deactivate() {
    sceneObject()->SetActive(false);
}

engine::Material* SlimeWashVehicleController::BodyMaterial() const {
    return meshRenderer ? meshRenderer->sharedMaterial() : nullptr;
}

void SlimeWashVehicleController::Initialize() {
    if (!colorMaterials.empty()) {
        if (meshRenderer)
            meshRenderer->SetSharedMaterial(colorMaterials[static_cast<std::size_t>(colorIndex)]);
        // Each colour is used once per pass. With two colours the index goes 0, 1, 0, and the
        // return to 0 reshuffles the list for the next pass. The check for an empty list above
        // also prevents a modulo by zero.
        colorIndex = (colorIndex + 1) % static_cast<int>(colorMaterials.size());
        if (colorIndex == 0) ::CoreExtensions::Shuffle(colorMaterials);
    }
    _partsRinsed = 0;
    _partsSoaped = 0;
    _partsToClean = static_cast<int>(cleanableSlimes.size());
    // The previous round's subscriptions must go first, or each patch would be counted twice from
    // the second round on.
    patchSubscriptions_.clear();
    using P = CleanableSlimeController;
    using S = SlimeWashVehicleController;
    for (auto& slime : cleanableSlimes) {
        if (!slime) continue;
        slime->Initialize();
        patchSubscriptions_.push_back(engine::Subscribe(slime.get(), &P::AddOnSlimeSoaped,
                                                        &P::RemoveOnSlimeSoaped,
                                                        Handler(this, &S::OnSlimeSoaped)));
        patchSubscriptions_.push_back(engine::Subscribe(slime.get(), &P::AddOnSlimeRinsed,
                                                        &P::RemoveOnSlimeRinsed,
                                                        Handler(this, &S::OnSlimeRinsed)));
    }
}

void SlimeWashVehicleController::OnSlimeSoaped() {
    // Testing for equality raises the event only at the moment the count reaches the total: with
    // four patches the fourth report fires it and a fifth would not.
    if (++_partsSoaped == _partsToClean) OnVehicleSoaped.Invoke();
}

void SlimeWashVehicleController::OnSlimeRinsed() {
    if (++_partsRinsed == _partsToClean) OnVehicleRinsed.Invoke();
}

void SlimeWashVehicleController::EnableActorPusher() {
    if (actorPusher) actorPusher->SetActive(true);
}

void SlimeWashVehicleController::DisableActorPusher() {
    if (actorPusher) actorPusher->SetActive(false);
}

using V = SlimeWashVehicleController;
ENGINE_REGISTER(SlimeWashVehicleController, Shared::VehicleController,
                "Tamblin.Activities.RevavEzadi.SlimeWash.SlimeWashVehicleController",
                t.InjectOptional("_slimeProvider", &V::_slimeProvider);
                t.Field("cleanableSlimes", &V::cleanableSlimes);
                t.Field("cleanableSlimeActors", &V::cleanableSlimeActors);
                t.Field("meshRenderer", &V::meshRenderer); t.Field("colors", &V::colors);
                t.Field("actorPusher", &V::actorPusher))

}  // namespace Tamblin::Activities::RevavEzadi::SlimeWash
