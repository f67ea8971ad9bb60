/*
 * Switches the hose between rest, drag and carry by setting collider sizes, water and aiming
 * together at each change. TurnWaterOn and TurnWaterOff keep the spray, its trigger, its sound and
 * the drip in step, and the state handlers then adjust the drip where a state needs something
 * else. Update does the aiming from two flags, which the handlers raise or clear. Activate has to
 * run before the first drag, since it records where the line's control point returns to.
 */
#include "activities/slime/slime_wash/water_hose_tool.h"

#include <fmt/format.h>

#include "activities/slime/slime_wash/slime_wash_on_captured_action.h"
#include "core/hierarchy/actor_tags_utils.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "interaction/actors/actor.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::RevavEzadi::SlimeWash {

using Core::Util::Tags::ActorTagsUtils;

void WaterHoseTool::SetHoseParts(const HoseParts& parts) {
    _sfx_waterSpray = parts.waterSpray;
    slimeWashOnCapturedAction = parts.onCapturedAction;
    waterEmitter = parts.waterEmitter;
    waterDripEmitter = parts.waterDripEmitter;
    waterTrigger = parts.waterTrigger;
    hosePoint2 = parts.hosePoint2;
    _overlapCollider = parts.overlapCollider;
    _collider = parts.collider;
    _canTargetSlimeArea = parts.canTargetSlimeArea;
}

void WaterHoseTool::Activate() {
    CleaningTool::Activate();
    _canRotateTowardsSlimeArea = false;
    // Saved while the hose is at rest; the end of a drag puts the control point back here.
    if (hosePoint2) _initialHosePoint2Position = hosePoint2->position();
    SetCollidersScale(_scaleOverlapColliderAtRest, _sizeColliderAtRest);
    TurnWaterOff();
}

void WaterHoseTool::SetCollidersScale(const engine::Vector3& overlapScale,
                                      const engine::Vector3& colliderSize) {
    Core::Util::GDebug::GDebug::Log(fmt::format("Set scale to ({:.2f}, {:.2f}, {:.2f})",
                                                overlapScale.x, overlapScale.y, overlapScale.z),
                                    this);
    // The overlap collider is resized through its transform's scale and the box through its own
    // size, so the two need separate values for each state.
    if (_overlapCollider) _overlapCollider->transform()->SetLocalScale(overlapScale);
    if (_collider) _collider->SetSize(colliderSize);
}

void WaterHoseTool::TurnWaterOn() {
    waterOn_ = true;
    if (waterEmitter) waterEmitter->SetActive(true);
    if (waterTrigger) waterTrigger->SetActive(true);
    if (_sfx_waterSpray) _sfx_waterSpray->PlaySoundAtTransformAndForget(transform());
    // The drip is the opposite of the spray, so TurnWaterOff switches it back on.
    if (waterDripEmitter) waterDripEmitter->SetActive(false);
}

void WaterHoseTool::TurnWaterOff() {
    waterOn_ = false;
    if (waterEmitter) waterEmitter->SetActive(false);
    if (waterTrigger) waterTrigger->SetActive(false);
    if (_sfx_waterSpray) _sfx_waterSpray->StopSound();
    if (waterDripEmitter) waterDripEmitter->SetActive(true);
}

void WaterHoseTool::OnDragStartedInternal() {
    SetCollidersScale(_scaleOverlapColliderWhenDragged, _sizeColliderWhenDragged);
    CleaningTool::OnDragStartedInternal();
    // Each drag starts from a neutral rotation, so no angle left from an earlier aim carries over.
    transform()->SetRotation(engine::Quaternion::identity());
    TurnWaterOn();
}

void WaterHoseTool::OnDragEndedInternal() {
    CleaningTool::OnDragEndedInternal();
    SetCollidersScale(_scaleOverlapColliderAtRest, _sizeColliderAtRest);
    // Both aiming flags are cleared here, so Update stops turning the hose once it is released.
    // Finding targets anew each frame stays off after the first drag unless the flag is set again.
    _canTargetSlimeArea = false;
    if (hosePoint2) hosePoint2->SetPosition(_initialHosePoint2Position);
    _canRotateTowardsSlimeArea = false;
    TurnWaterOff();
}

void WaterHoseTool::OnCapturedStarted(IActor* capturer) {
    CleaningTool::OnCapturedStarted(capturer);
    SetCollidersScale(_scaleOverlapColliderWhenCaptured, _sizesColliderWhenCaptured);
    // A carried hose drips until TurnOnByCharacter starts the spray, which switches the drip off.
    if (waterDripEmitter) waterDripEmitter->SetActive(true);
}

// A hose put down stops spraying: a carry that ends mid-rinse would otherwise leave the water
// running at the rest pose.
void WaterHoseTool::OnCapturedEnded() {
    CleaningTool::OnCapturedEnded();
    SetCollidersScale(_scaleOverlapColliderAtRest, _sizeColliderAtRest);
    if (waterOn_) TurnWaterOff();
    // This has to come after TurnWaterOff, which switches the drip on. In the other order a hose
    // put down while spraying would go on dripping.
    if (waterDripEmitter) waterDripEmitter->SetActive(false);
}

// The caller chooses the patch, and clearing the flag keeps Update from turning the hose toward it
// through the fixed-target branch.
void WaterHoseTool::TurnOnByCharacter(engine::Transform* slimeArea) {
    _closestSlimeArea = slimeArea;
    _canRotateTowardsSlimeArea = false;
    TurnWaterOn();
}

void WaterHoseTool::CleaningEnded() {
    CleaningTool::CleaningEnded();
    auto* capturable =
        _actor ? _actor->GetPerformer<Game::Interaction::Performers::ICapturable>() : nullptr;
    auto* capturer = capturable ? capturable->Capturer() : nullptr;
    // What follows depends on who holds the hose. With no capturer, as in a drag by finger, it
    // moves on to the next closest patch and the water keeps running. A capturer tagged as a
    // player character stops the spray and the aiming, and for other capturers nothing changes
    // here.
    if (!capturer) {
        FindClosestSlimeArea();
    } else if (capturer->Actor() && capturer->Actor()->HasTag(ActorTagsUtils::PlayerCharacter)) {
        _canRotateTowardsSlimeArea = false;
        _canTargetSlimeArea = false;
        TurnWaterOff();
    }
}

void WaterHoseTool::Update() {
    CleaningTimer();
    // The turn scales with frame time: a 0.02 s frame gives a factor of 0.06.
    const float factor = TurnSpeed * engine::Time::deltaTime();
    // If both flags are set, this branch wins and the target is searched for again each frame. The
    // second branch keeps turning toward the patch already chosen.
    if (_canTargetSlimeArea) {
        FindClosestSlimeArea();
        RotateTowardsClosest(factor);
    } else if (_canRotateTowardsSlimeArea) {
        RotateTowardsClosest(factor);
    }
}

void WaterHoseTool::MoveHosePoints(const engine::Vector3& position) {
    if (hosePoint2) hosePoint2->SetPosition(position + HosePointOffset);
}

void WaterHoseTool::SetSlimeAreas(const std::vector<CleanableSlimeController*>& areas) {
    CleaningTool::SetSlimeAreas(areas);
}

using H = WaterHoseTool;
ENGINE_REGISTER(WaterHoseTool, CleaningTool,
                "Tamblin.Activities.RevavEzadi.SlimeWash.WaterHoseTool",
                t.Field("_sfx_waterSpray", &H::_sfx_waterSpray);
                t.Field("slimeWashOnCapturedAction", &H::slimeWashOnCapturedAction);
                t.Field("waterEmitter", &H::waterEmitter);
                t.Field("waterDripEmitter", &H::waterDripEmitter);
                t.Field("waterTrigger", &H::waterTrigger); t.Field("hosePoint2", &H::hosePoint2);
                t.Field("_overlapCollider", &H::_overlapCollider);
                t.Field("_scaleOverlapColliderAtRest", &H::_scaleOverlapColliderAtRest);
                t.Field("_scaleOverlapColliderWhenDragged", &H::_scaleOverlapColliderWhenDragged);
                t.Field("_scaleOverlapColliderWhenCaptured", &H::_scaleOverlapColliderWhenCaptured);
                t.Field("_collider", &H::_collider);
                t.Field("_sizeColliderAtRest", &H::_sizeColliderAtRest);
                t.Field("_sizeColliderWhenDragged", &H::_sizeColliderWhenDragged);
                t.Field("_sizesColliderWhenCaptured", &H::_sizesColliderWhenCaptured);
                t.Field("_canTargetSlimeArea", &H::_canTargetSlimeArea))

}  // namespace Tamblin::Activities::RevavEzadi::SlimeWash
