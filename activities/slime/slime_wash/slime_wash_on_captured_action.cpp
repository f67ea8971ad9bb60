/*
 * Decides whether a hero may take a cleaning tool, and keeps the tool and its holding point in
 * step with the capture. CanPerform filters the request, OnStartedAction tells the tool who
 * carries it and moves the holding point to the hero's right hand, and OnFinishedAction reports
 * the release and sends the tool home. Each override runs its base version first.
 */
#include "activities/slime/slime_wash/slime_wash_on_captured_action.h"

#include "activities/slime/slime_wash/cleaning_tool.h"
#include "core/hierarchy/actor_tags_utils.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/bones_provider_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/performers/character_on_drag_action_performer.h"

namespace Tamblin::Activities::RevavEzadi::SlimeWash {

using Core::Util::Tags::ActorTagsUtils;

bool SlimeWashOnCapturedAction::CanPerform(const ActionInfoPtr& actionInfo) {
    if (!SimpleOnCapturedActionPerformer::CanPerform(actionInfo)) return false;
    // A tool under the child's finger is not taken by a hero it sweeps over.
    if (cleaningTool && cleaningTool->IsCaptured()) return false;
    IActor* heroActor = nullptr;
    Levels::Characters::CharacterComponent* hero = nullptr;
    // When the other side is not a known party hero there is no distance to judge, so the base's
    // consent stands.
    if (!actionInfo ||
        !actionInfo->TryGetSingleActorByTag(ActorTagsUtils::PlayerCharacter, heroActor) ||
        !heroActor || !_characterParty ||
        !_characterParty->TryGetCharacter(heroActor->Name(), hero) || !hero)
        return true;
    // The distance rule is for heroes moving by themselves. One being dragged, or just dropped,
    // was brought here by the child and may take the tool at any distance.
    auto* drag = hero->OnDragActionPerformer();
    if ((drag && (drag->IsBeingDragged() || drag->JustBeenDropped())) || !_basePositionTransform)
        return true;
    // Refuses a hero too close to the base position: with a threshold of 3, a hero 2 away is
    // turned down and one at exactly 3 is accepted.
    return engine::Vector3::Distance(_basePositionTransform->position(),
                                     hero->transform()->position()) >=
           _thresholdMinDistanceForIgnoring;
}

void SlimeWashOnCapturedAction::OnStartedAction() {
    SimpleOnCapturedActionPerformer::OnStartedAction();
    auto* capturer = Capturer();
    IActor* carrier = capturer ? capturer->Actor() : nullptr;
    // The carrier may be null here, and is passed on as it is.
    if (cleaningTool) cleaningTool->OnCapturedStarted(carrier);
    engine::SceneObject* object = carrier ? carrier->ActorObject() : nullptr;
    auto* hero = object ? object->GetComponent<Levels::Characters::CharacterComponent>() : nullptr;
    auto* bones = hero ? hero->BonesProvider() : nullptr;
    // Stays null if the carrier has no hero or bones component; the base's own target is then
    // kept.
    _followTargetTransform = bones ? bones->RightHand() : nullptr;
    // The base's holding step follows the hand in place of the capturer's hold point.
    if (_followTargetTransform) _targetTransform = _followTargetTransform;
}

void SlimeWashOnCapturedAction::OnFinishedAction() {
    SimpleOnCapturedActionPerformer::OnFinishedAction();
    if (cleaningTool) {
        // The tool hears of the release before it is moved to its rest pose.
        cleaningTool->OnCapturedEnded();
        cleaningTool->ResetTransform();
    }
    // The hand belongs to the hero who let go, so it is not kept for the next capture.
    _followTargetTransform = nullptr;
}

using P = SlimeWashOnCapturedAction;
// The party is injected, while the other entries are plain fields.
ENGINE_REGISTER(SlimeWashOnCapturedAction,
                Game::Interaction::Performers::SimpleOnCapturedActionPerformer,
                "Tamblin.Activities.RevavEzadi.SlimeWash.SlimeWashOnCapturedAction",
                t.Inject("_characterParty", &P::_characterParty);
                t.Field("cleaningTool", &P::cleaningTool);
                t.Field("_basePositionTransform", &P::_basePositionTransform);
                t.Field("_thresholdMinDistanceForIgnoring", &P::_thresholdMinDistanceForIgnoring))

}  // namespace Tamblin::Activities::RevavEzadi::SlimeWash
