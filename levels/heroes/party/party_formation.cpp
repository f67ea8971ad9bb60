/*
 * Hands out places around a walk target and moves the side places along with it. Construction
 * builds and places the slots, and the update event then repositions them when the target has
 * moved. A capture is recorded twice, by character name for the release and by index for the
 * search for a free slot, so both collections must change together. The config, leader and target
 * are plain pointers that the formation does not own, and they must stay valid while it is in use.
 */
#include "levels/heroes/party/party_formation.h"

#include <fmt/format.h>

#include <limits>

#include "core/services/update_service.h"
#include "engine/core/errors.h"
#include "engine/events/subscribe.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/i_actor.h"
#include "levels/heroes/party/party_formation_config.h"

namespace Game::Levels::Internal::Systems::Characters {

namespace {
// A missing actor or transform reads as the origin.
engine::Vector3 PositionOf(PartyFormation::IActor* actor) {
    auto* transform = actor ? actor->Transform() : nullptr;
    return transform ? transform->position() : engine::Vector3{};
}
}  // namespace

PartyFormation::PartyFormation(
    std::shared_ptr<Core::UpdateService::Interfaces::IUpdateService> updateService,
    PartyFormationConfig* config, IActor* formationLeader, IActor* target)
    : _updateService(std::move(updateService)),
      _config(config),
      _formationLeader(formationLeader),
      _target(target) {
    using Core::UpdateService::Interfaces::IUpdateService;
    updateSubscription_ = engine::Subscribe(
        _updateService, &IUpdateService::AddOnUpdateEvent, &IUpdateService::RemoveOnUpdateEvent,
        Quillmoth::Core::Delegate<>(this, &PartyFormation::OnUpdate));
    // Pushed even when null, so that slot numbers match vector indices.
    _transforms.emplace_back(target ? target->Transform() : nullptr);
    for (int i = 1; i < SLOTS_COUNT; ++i)
        _transforms.emplace_back(
            engine::SceneObject::Create(fmt::format("{0} - idx:{1}", "PartyFormation", i))
                ->transform());
    // Needs all the entries in place, since it indexes slots 1 and 2 directly. It also records the
    // target position that OnUpdate compares with.
    UpdateFormation();
}

PartyFormation::~PartyFormation() = default;

engine::Transform* PartyFormation::CapturePosition(IActor* character) {
    // The leader is recognised by name, not by pointer. The character itself must not be null.
    const bool leads = _formationLeader && character->Name() == _formationLeader->Name();
    return CapturePosition(character, leads ? 0 : GetClosestTransform(character));
}

engine::Transform* PartyFormation::CapturePosition(IActor* character, int index) {
    // Checked before either collection changes, so a refused capture leaves the earlier one
    // intact.
    if (const int* held = _capturedTransformsMap.find(character->Name()))
        throw engine::InvalidOperationException(
            fmt::format("{0}{1} is already capturing a transform from {2}: {3}", "IActor",
                        character->Name(), "PartyFormation", *held));
    _capturedTransformsMap.insert_or_assign(character->Name(), index);
    _lockedTransforms.insert(index);
    // Dispose destroys the objects behind the side slots, so a caller must not keep this pointer
    // past it.
    return _transforms[static_cast<std::size_t>(index)].get();
}

void PartyFormation::ReleasePosition(IActor* character) {
    const int* held = _capturedTransformsMap.find(character->Name());
    if (!held) return;
    // The index is read through a pointer into the map, so the lock has to go before the map entry
    // does.
    _lockedTransforms.erase(*held);
    _capturedTransformsMap.erase(character->Name());
}

void PartyFormation::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    // Starts at 1 because slot 0 is the target's own transform.
    for (std::size_t i = 1; i < _transforms.size(); ++i)
        if (auto* slot = _transforms[i].get()) engine::Object::Destroy(slot->sceneObject());
    _transforms.clear();
    _capturedTransformsMap.clear();
    _lockedTransforms.clear();
    updateSubscription_.Reset();
}

void PartyFormation::OnUpdate() {
    // UpdateFormation indexes the slot list, which Dispose empties, so a late update must stop
    // here.
    if (disposed_) return;
    // The limit is a squared length, so a move of 0.00001 units counts. Slow drift adds up, as the
    // comparison is with the last placement. The leader moving alone changes nothing.
    if ((PositionOf(_target) - _lastTargetPosition).sqrMagnitude() >= 1e-10f) UpdateFormation();
}

void PartyFormation::UpdateFormation() {
    const engine::Vector3 leader = PositionOf(_formationLeader);
    const engine::Vector3 target = PositionOf(_target);
    const engine::Vector3 toTarget = target - leader;
    const float length = toTarget.magnitude();
    // With the leader on the target there is no direction; the zero vector avoids a division by
    // zero and puts both side slots on the target.
    const engine::Vector3 v = length > 1e-5f ? toTarget / length : engine::Vector3{};
    const engine::Vector3 s = engine::Vector3::Cross(v, engine::Vector3::up());
    const float forward = _config ? _config->ForwardDisplacement : 0.0f;
    const float right = _config ? _config->RightDisplacement : 0.0f;
    // Leader at (0, 0, 0), target at (0, 0, 10), forward 1 and right 2: s is (-1, 0, 0), so slot 1
    // lies at (2, 0, 11) and slot 2 at (-2, 0, 11).
    if (auto* slot = _transforms[1].get()) slot->SetPosition(target + v * forward - s * right);
    if (auto* slot = _transforms[2].get()) slot->SetPosition(target + v * forward + s * right);
    _lastTargetPosition = target;
}

int PartyFormation::GetClosestTransform(IActor* character) const {
    const engine::Vector3 from = PositionOf(character);
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 1; i < SLOTS_COUNT; ++i) {
        if (_lockedTransforms.contains(i)) continue;
        auto* slot = _transforms[static_cast<std::size_t>(i)].get();
        // A slot whose transform is gone gets the largest finite distance, still below infinity,
        // so it is taken only when no nearer one is free. On a tie the lower index wins.
        const float distance = slot ? engine::Vector3::Distance(from, slot->position())
                                    : std::numeric_limits<float>::max();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    // Reached when both side slots are locked, for example by a third follower.
    if (best < 0)
        throw engine::InvalidOperationException("Requrested a _transforms when none is available!");
    return best;
}

}  // namespace Game::Levels::Internal::Systems::Characters
