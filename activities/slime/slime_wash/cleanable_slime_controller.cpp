/*
 * Takes a patch from unsoaped to soaped to rinsed. Two inputs drive it: trigger contacts of
 * dragged tools, and CleanByCharacter for a tool in a hero's hands. Both change the scrub count,
 * the timers and their flags, and Update turns a full count into MarkSoaped, MarkRinsed or
 * MarkFailedRinse, which raise the events. Initialize puts the patch back to unsoaped.
 */
#include "activities/slime/slime_wash/cleanable_slime_controller.h"

#include "activities/slime/slime_wash/water_hose_tool.h"
#include "core/hierarchy/actor_tags_utils.h"
#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/physics/rigidbody.h"
#include "interaction/actors/actor.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::RevavEzadi::SlimeWash {

using Core::Util::Tags::ActorTagsUtils;
using Game::Interaction::Actors::Actor;
using Game::Interaction::Actors::IActor;
using Game::Interaction::Performers::ICapturable;
using Game::Interaction::Performers::ICapturer;

namespace {
// A hero at this speed or faster does not clean; the margin above zero lets a slight drift pass as
// standing.
constexpr float kStillSpeed = 0.1f;

// A null at any link of the chain gives null, so the caller has one result to test.
IActor* Carried(Levels::Characters::CharacterComponent* character) {
    auto* actor = character ? character->Actor() : nullptr;
    auto* capturer = actor ? actor->GetPerformer<ICapturer>() : nullptr;
    return capturer ? capturer->Captured() : nullptr;
}
}  // namespace

void CleanableSlimeController::SetParts(const Parts& parts) {
    soapCollider = parts.soapCollider;
    waterCollider = parts.waterCollider;
    soapParticles.assign(parts.soapParticles.begin(), parts.soapParticles.end());
    fullySoapParticles = parts.fullySoapParticles;
    slimeAnimators.assign(parts.slimeAnimators.begin(), parts.slimeAnimators.end());
    soapDestination = parts.soapDestination;
    waterDestination = parts.waterDestination;
    fastRinsing = parts.fastRinsing;
    _scrubingDistanceThreshold = parts.scrubingDistanceThreshold;
}

void CleanableSlimeController::Initialize() {
    _failedRinsingTime = 0;
    _awaitedTimeBeforeSoaping = 0;
    _isFullyRinsed = false;
    _isFullySoaped = false;
    _canCountSoapTime = false;
    _canCountRinseTime = false;
    _rinsingTime = 0;
    _canCountFailedRinseTime = false;
    for (auto& animator : slimeAnimators) {
        if (!animator) continue;
        // OnTriggerExit may have left the animators disabled, so they are enabled before Play.
        // Clearing the trigger keeps an unused rinse request from pulling the animator out of
        // Idle.
        animator->SetEnabled(true);
        animator->ResetTrigger(RINSE_TRIGGER);
        animator->Play("Idle");
    }
    // One collider is live at a time: soap first, then MarkSoaped swaps them.
    if (soapCollider) soapCollider->SetEnabled(true);
    if (waterCollider) waterCollider->SetEnabled(false);
    SetSoapParticlesLoop(true);
    _scrubCount = 0;
}

void CleanableSlimeController::SetSoapParticlesLoop(bool isLooping) {
    for (auto& particles : soapParticles)
        if (particles) particles->main().loop = isLooping;
}

// Plays the next foam effect and moves the count on. With three effects, calls one to three play
// entries 0, 1 and 2; the count of 3 then makes the next Update mark the patch soaped, or a fourth
// call does so if it comes first.
void CleanableSlimeController::Scrub() {
    const int effects = static_cast<int>(soapParticles.size());
    if (_scrubCount < effects) {
        // Water may have switched looping off and set the count back to 0, so the first scrub
        // turns it on again.
        if (_scrubCount == 0) SetSoapParticlesLoop(true);
        if (_sfx_SoapBubbles) _sfx_SoapBubbles->PlaySoundAtTransformAndForget(transform());
        if (auto& particles = soapParticles[static_cast<std::size_t>(_scrubCount)])
            particles->Play();
        _canCountSoapTime = false;
        ++_scrubCount;
    } else if (_scrubCount == effects) {
        MarkSoaped();
    }
}

void CleanableSlimeController::MarkSoaped() {
    // Set before the event, so a handler that asks IsSoaped gets true. It also stops Update from
    // marking the patch a second time.
    _isFullySoaped = true;
    if (fullySoapParticles) fullySoapParticles->Play();
    if (soapCollider) soapCollider->SetEnabled(false);
    if (waterCollider) waterCollider->SetEnabled(true);
    OnSlimeSoaped.Invoke();
}

void CleanableSlimeController::MarkRinsed() {
    _isFullyRinsed = true;
    OnSlimeRinsed.Invoke();
}

void CleanableSlimeController::MarkFailedRinse() {
    // Cleared before the event, so one attempt gives one report. Counting resumes when
    // CleanByCharacter sets the flag again, and the patch can still be soaped.
    _failedRinsingTime = 0;
    _canCountFailedRinseTime = false;
    OnSlimeRinsedFailed.Invoke();
}

void CleanableSlimeController::StartRinseAnimation() {
    SetSoapParticlesLoop(false);
    for (auto& animator : slimeAnimators) {
        if (!animator) continue;
        // The animator has to be enabled again here because OnTriggerExit switches it off when
        // water leaves a patch without fastRinsing.
        animator->SetEnabled(true);
        animator->SetTrigger(RINSE_TRIGGER);
    }
}

void CleanableSlimeController::Update() {
    const float dt = engine::Time::deltaTime();
    if (_canCountRinseTime && !_isFullyRinsed) _rinsingTime += dt;
    if (_canCountFailedRinseTime && !_isFullySoaped) _failedRinsingTime += dt;
    // Tested before the failed rinse, so a patch that becomes soaped in this frame does not report
    // a failure as well. With no foam effects the test is 0 >= 0 and the first Update marks the
    // patch soaped.
    if (_scrubCount >= static_cast<int>(soapParticles.size()) && !_isFullySoaped) MarkSoaped();
    if (_rinsingTime >= TotalRinsingTime && !_isFullyRinsed) MarkRinsed();
    if (_failedRinsingTime >= TotalRinsingTime && !_isFullySoaped) MarkFailedRinse();
}

void CleanableSlimeController::OnTriggerStay(engine::Collider* other) {
    auto* actor = other ? other->GetComponent<Actor>() : nullptr;
    // The hero's own body is ignored here; his cleaning arrives through CleanByCharacter.
    if (!actor || actor->HasTag(ActorTagsUtils::PlayerCharacter)) return;
    if (actor->HasTag(SoapBrushTag)) {
        auto* capture = actor->GetPerformer<ICapturable>();
        // A brush held by a capturer is left to CleanByCharacter; counting its contact here too
        // would scrub twice.
        if ((capture && capture->IsBeingCaptured()) || _isFullySoaped) return;
        _awaitedTimeBeforeSoaping += engine::Time::fixedDeltaTime();
        // Contact time adds up over the whole soaping and a scrub does not reset it, so the bar
        // rises with the count: 0.5 s before the first scrub, 1 s before the second, 1.5 s before
        // the third.
        if (_awaitedTimeBeforeSoaping >=
            static_cast<float>(_scrubCount + 1) * TotalTimeBeforeSoaping) {
            _canCountSoapTime = true;
            ScrubIfBrushMoving(actor->transform()->position());
        }
    } else if (actor->HasTag(WaterTag) && _isFullySoaped && !_isFullyRinsed) {
        _canCountRinseTime = true;
        _rinsingTime = 0;
        StartRinseAnimation();
    } else if (actor->HasTag(WaterTag) && !_isFullySoaped && !_isFullyRinsed) {
        // Dragged water undoes the scrubs but starts no failure count; that happens in
        // CleanByCharacter.
        _scrubCount = 0;
        SetSoapParticlesLoop(false);
    }
}

void CleanableSlimeController::ScrubIfBrushMoving(const engine::Vector3& currentBrushPosition) {
    // A position of practically zero means there was no earlier contact. The first contact then
    // just stores its position, since measuring from the origin would count as a huge stroke.
    if (_lastTriggerStayPosition.sqrMagnitude() >= 1e-10f) {
        // Squared step lengths are summed, so long steps weigh more: with a threshold of 10, one
        // step of 4 units adds 16 and scrubs, while four steps of 1 unit add 4 and do not.
        _scrubingDistance += (_lastTriggerStayPosition - currentBrushPosition).sqrMagnitude();
        if (_scrubingDistance > _scrubingDistanceThreshold) {
            Scrub();
            _scrubingDistance = 0;
        }
    }
    _lastTriggerStayPosition = currentBrushPosition;
}

void CleanableSlimeController::OnTriggerExit(engine::Collider* other) {
    auto* actor = other ? other->GetComponent<Actor>() : nullptr;
    if (!actor) return;
    if (actor->HasTag(ActorTagsUtils::PlayerCharacter)) {
        auto* capturer = actor->GetPerformer<ICapturer>();
        // A hero who leaves while holding something restarts the contact time a dragged brush has
        // to reach.
        if (capturer && capturer->Captured()) _awaitedTimeBeforeSoaping = 0;
        return;
    }
    if (actor->HasTag(SoapBrushTag)) {
        // Forgets the brush position, so the gap until it comes back is not counted as a stroke.
        _lastTriggerStayPosition = engine::Vector3();
        if (!fastRinsing) _canCountSoapTime = false;
    } else if (actor->HasTag(WaterTag)) {
        // Freezes the rinse animation where it is when the water leaves; the next
        // StartRinseAnimation enables it again. With fastRinsing it plays on.
        if (!fastRinsing)
            for (auto& animator : slimeAnimators)
                if (animator) animator->SetEnabled(false);
    }
}

void CleanableSlimeController::TurnHoseOn(IActor* hose) {
    auto* object = hose ? hose->ActorObject() : nullptr;
    // A held object without this component is left alone, while the rinse or failure count set by
    // the caller still runs.
    if (auto* tool = object ? object->GetComponent<WaterHoseTool>() : nullptr)
        tool->TurnOnByCharacter(transform());
}

void CleanableSlimeController::CleanByCharacter(CharacterComponent* character) {
    // A dragged brush has set this flag and its next scrub is pending, so the hero's step is
    // skipped until Scrub or OnTriggerExit clears it.
    if (_canCountSoapTime && !_isFullySoaped) return;
    IActor* held = Carried(character);
    if (!held) return;
    auto* body = character->GetComponent<engine::Rigidbody>();
    // Carried returned an object, so character is not null here. A hero without a rigidbody counts
    // as standing still.
    const bool still = !body || body->velocity().magnitude() < kStillSpeed;
    if (held->HasTag(SoapBrushTag) && still && !_isFullySoaped) {
        _canCountSoapTime = true;
        Scrub();
    } else if (held->HasTag(WaterHoseTag) && _isFullySoaped && still && !_isFullyRinsed) {
        _canCountRinseTime = true;
        _rinsingTime = 0;
        TurnHoseOn(held);
        StartRinseAnimation();
    } else if (held->HasTag(WaterHoseTag) && !_isFullySoaped && !_isFullyRinsed && still) {
        // A hose on an unsoaped patch throws the scrubs away and starts the count that Update ends
        // with MarkFailedRinse. The hose is still turned on.
        _scrubCount = 0;
        _canCountFailedRinseTime = true;
        SetSoapParticlesLoop(false);
        TurnHoseOn(held);
    }
}

using C = CleanableSlimeController;
// Configured members are listed here; the flags, counts and timers are runtime state and stay out.
ENGINE_REGISTER(CleanableSlimeController, engine::GameBehaviour,
                "Tamblin.Activities.RevavEzadi.SlimeWash.CleanableSlimeController",
                t.Field("soapCollider", &C::soapCollider);
                t.Field("waterCollider", &C::waterCollider);
                t.Field("soapParticles", &C::soapParticles);
                t.Field("fullySoapParticles", &C::fullySoapParticles);
                t.Field("slimeAnimators", &C::slimeAnimators);
                t.Field("soapDestination", &C::soapDestination);
                t.Field("waterDestination", &C::waterDestination);
                t.Field("fastRinsing", &C::fastRinsing);
                t.Field("_sfx_SoapBubbles", &C::_sfx_SoapBubbles);
                t.Field("_scrubingDistanceThreshold", &C::_scrubingDistanceThreshold))

}  // namespace Tamblin::Activities::RevavEzadi::SlimeWash
