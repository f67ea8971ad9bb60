/*
 * Turns a walk of the party's leader into an action with a start and an end. PerformAction raises
 * Started and launches Walk without waiting for it, and Walk raises Finished once the movement
 * returns. With no usable leader, Finished follows at once.
 */
#include "activities/sample/walk_leader_performer.h"

#include <fmt/format.h>

#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/i_actor.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"

namespace Tamblin::Activities::Sample {

using Game::Interaction::Actors::Actions::ActionStatus;

void WalkLeaderPerformer::SetTarget(engine::Transform* target) {
    _target = target;
}

// A leader without a movement component counts as none, which lets Walk use Movement() without a
// test.
Levels::Characters::CharacterComponent* WalkLeaderPerformer::Leader() const {
    auto* hero = _characterPartySystem ? _characterPartySystem->GetPartyLeaderCharacter() : nullptr;
    return hero && hero->Movement() ? hero : nullptr;
}

bool WalkLeaderPerformer::CanPerform(const ActionInfoPtr&) {
    return _target && Leader();
}

void WalkLeaderPerformer::PerformAction(const ActionInfoPtr& actionInfo) {
    ActionPerformerBase::PerformAction(actionInfo);
    // Goes on only if the base has taken up this very action; otherwise Started would be raised
    // for one that is not running.
    if (!IsPerforming() || CurrentActionInfo() != actionInfo) return;
    RaiseActionEvent(ActionStatus::Started);
    if (auto* hero = Leader())
        Walk(hero).Forget();
    else if (IsPerforming())
        RaiseActionEvent(ActionStatus::Finished);
}

engine::Task<> WalkLeaderPerformer::Walk(Levels::Characters::CharacterComponent* hero) {
    // The performer may be destroyed during the wait, so self is tested before any member is used
    // again. The name and position are copied beforehand: moving the target later does not
    // redirect the walk.
    engine::Ref<WalkLeaderPerformer> self = this;
    const std::string name = hero->Name();
    const engine::Vector3 target = _target->position();
    engine::Debug::Log(
        fmt::format("[WalkLeaderPerformer] {0} walks to {1}", name, target.ToString()), this);
    const bool ended = co_await hero->Movement()->GoToPositionAsync(target, OnDestroyCancelToken());
    if (!self) co_return;
    engine::Debug::Log(fmt::format("[WalkLeaderPerformer] {0}'s walk ended: {1}", name, ended),
                       this);
    // The result of the walk is only logged; either outcome finishes the action, unless it has
    // already stopped performing.
    if (IsPerforming()) RaiseActionEvent(ActionStatus::Finished);
}

ENGINE_REGISTER(WalkLeaderPerformer, Game::Interaction::Performers::ActionPerformerBase,
                "Tamblin.Activities.Sample.WalkLeaderPerformer",
                t.Field("_target", &WalkLeaderPerformer::_target);
                t.Inject("_characterPartySystem", &WalkLeaderPerformer::_characterPartySystem))

}  // namespace Tamblin::Activities::Sample
