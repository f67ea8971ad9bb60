// The slime wash's taps, tool events, hero cleanings and patch reports.
#include <fmt/format.h>

#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "activities/slime/slime_wash/cleanable_slime_controller.h"
#include "activities/slime/slime_wash/slime_wash_activity.h"
#include "activities/slime/slime_wash/slime_wash_vehicle_controller.h"
#include "activities/slime/slime_wash/soap_brush_tool.h"
#include "activities/slime/slime_wash/water_hose_tool.h"
#include "core/util/g_debug.h"
#include "engine/events/subscribe.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/actor.h"
#include "interaction/extensions/interaction_framework_actor_extensions.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::RevavEzadi::SlimeWash {

using Core::Util::GDebug::GDebug;
using Game::Interaction::Extensions::InteractionFrameworkActorExtensions;
using Game::Interaction::Performers::IActionPerformer;
using Game::Interaction::Performers::ICapturable;
using Game::Interaction::Performers::ICapturer;
using Game::Interaction::Performers::ITappable;
using Args = CleanableSlimeController::OnCharacterCleaningEventArgs;

namespace {
// Compared exactly with hero and actor names. Pibbo gets the small-object animations on pick-up
// and release, Bunjo the voice line when brushing starts.
constexpr const char* kPibboName = "actor_character_pibbo";
constexpr const char* kBunjoName = "actor_character_bunjo";
// A tapped hero walks to the tool when farther away than this; at exactly 2 the hero stays put.
constexpr float kWalkToToolDistance = 2;
// Heroes stop this far short of the bucket or dispenser along the forward axis, not at its centre.
constexpr float kHomeOffset = 0.25f;
// How long a tool that was sent home refuses new actions, which keeps it from being captured again
// at once.
constexpr float kActionLockSeconds = 1;
// The wait between the end of a drag and the return home; a capture that begins within it leaves
// the brush where it is.
constexpr float kBrushReturnDelay = 0.1f;
constexpr float kHoseReturnDelay = 0.05f;
// The pause between turning the hero to the patch and starting the cleaning animation.
constexpr float kCleaningDelay = 0.1f;
constexpr float kLookTurnDegrees = 15;

// A null hero matches no name, so callers can pass one without checking first.
bool Is(const SlimeWashActivity::CharacterComponent* hero, const char* name) {
    return hero && hero->Name() == name;
}
}  // namespace

// Casts an event's sender to the tool type the handler expects. A failed cast is logged with both
// type names and gives null, and a null sender is reported as type 'null'; the caller must then
// stop using the result. The handler argument serves the log text alone.
template <class T>
T* SlimeWashActivity::ToolAs(engine::Object* sender, const char* handler) const {
    if (auto* tool = dynamic_cast<T*>(sender)) return tool;
    const std::string from = sender ? sender->GetType().fullName : std::string("null");
    GDebug::LogError(fmt::format("[SlimeWashActivity::{0}] {1}", handler,
                                 fmt::format("Unable to cast object of type '{0}' to type '{1}'.",
                                             from, T::StaticType().fullName)),
                     this);
    return nullptr;
}

// --- subscriptions ----------------------------------------------------------------------------

void SlimeWashActivity::SubscribeActivation() {
    using A = Actor;
    using S = SlimeWashActivity;
    using T = CleaningTool;
    auto& subs = activationSubscriptions_;
    // Emptied before it is refilled, so a repeated activation does not pile up entries.
    subs.clear();
    // Skips a null actor, so the bucket, the dispenser or a tool's actor may be absent without a
    // check at the call.
    auto actorTap = [&](Actor* actor, void (S::*handler)(IActor*)) {
        if (actor)
            subs.push_back(engine::Subscribe(actor, &A::AddOnActorTapped, &A::RemoveOnActorTapped,
                                             A::ActorHandler(this, handler)));
    };
    // Does not check the tool for null, so callers must do so before calling, as the brush loop
    // and the hose block below do.
    auto toolEvents = [&](CleaningTool* tool, void (S::*dragStarted)(engine::Object*),
                          void (S::*dragEnded)(engine::Object*),
                          void (S::*captureStarted)(engine::Object*),
                          void (S::*captureEnded)(engine::Object*)) {
        subs.push_back(engine::Subscribe(tool, &T::AddOnCleaningToolDragStarted,
                                         &T::RemoveOnCleaningToolDragStarted,
                                         T::ToolHandler(this, dragStarted)));
        subs.push_back(engine::Subscribe(tool, &T::AddOnCleaningToolDragEnded,
                                         &T::RemoveOnCleaningToolDragEnded,
                                         T::ToolHandler(this, dragEnded)));
        subs.push_back(engine::Subscribe(tool, &T::AddOnCleaningToolCaptureStarted,
                                         &T::RemoveOnCleaningToolCaptureStarted,
                                         T::ToolHandler(this, captureStarted)));
        subs.push_back(engine::Subscribe(tool, &T::AddOnCleaningToolCaptureEnded,
                                         &T::RemoveOnCleaningToolCaptureEnded,
                                         T::ToolHandler(this, captureEnded)));
    };
    for (auto* hero : Heroes()) {
        auto* actor = hero->Actor();
        if (!actor) continue;
        // Heroes get their tap handler as an override on the actor, not as an entry in subs, so
        // clearing the list does not touch it.
        actor->OverrideOnTapAction(A::ActorHandler(this, &S::OnCharacterTapped));
        subs.push_back(engine::Subscribe(actor, &A::AddOnActorCaptureEnded,
                                         &A::RemoveOnActorCaptureEnded,
                                         A::ActorHandler(this, &S::OnCharacterCaptureEnded)));
    }
    RegisterSignaling();
    // Both brushes share one set of handlers; these tell the brushes apart by the sender or the
    // tapped actor.
    for (SoapBrushTool* brush : {soapBrush1.get(), soapBrush2.get()}) {
        if (!brush) continue;
        toolEvents(brush, &S::OnSoapBrushDragStarted, &S::OnSoapBrushDragEnded,
                   &S::OnSoapBrushCaptureStarted, &S::OnSoapBrushCaptureEnded);
        actorTap(brush->GetActor(), &S::OnSoapBrushTapped);
        // Activated after its handlers are attached, so that an event raised during activation
        // would find them in place.
        brush->Activate();
    }
    actorTap(soapBucketActor.get(), &S::OnSoapBucketTapped);
    if (auto* hose = waterHose.get()) {
        toolEvents(hose, &S::OnWaterHoseDragStarted, &S::OnWaterHoseDragEnded,
                   &S::OnWaterHoseCaptureStarted, &S::OnWaterHoseCaptureEnded);
        actorTap(hose->GetActor(), &S::OnWaterHoseTapped);
        hose->Activate();
    }
    actorTap(waterDispenserActor.get(), &S::OnWaterDispenserTapped);
}

void SlimeWashActivity::SubscribeRoundTools() {
    using S = SlimeWashActivity;
    using T = CleaningTool;
    using P = CleanableSlimeController;
    using A = Actor;
    // Tool and patch handlers belong to a round, so the earlier round's entries go before this
    // round's are added.
    roundToolSubscriptions_.clear();
    // Unlike toolEvents above, this accepts a null tool and skips it, so the calls below need no
    // checks.
    auto cleaning = [&](CleaningTool* tool, void (S::*started)(engine::Object*, const Args&),
                        void (S::*ended)(engine::Object*, const Args&)) {
        if (!tool) return;
        roundToolSubscriptions_.push_back(engine::Subscribe(tool, &T::AddOnCharacterCleaningStarted,
                                                            &T::RemoveOnCharacterCleaningStarted,
                                                            T::CleaningHandler(this, started)));
        roundToolSubscriptions_.push_back(engine::Subscribe(tool, &T::AddOnCharacterCleaningEnded,
                                                            &T::RemoveOnCharacterCleaningEnded,
                                                            T::CleaningHandler(this, ended)));
    };
    cleaning(soapBrush1.get(), &S::OnCharacterBrushingStarted, &S::OnCharacterBrushingEnded);
    cleaning(soapBrush2.get(), &S::OnCharacterBrushingStarted, &S::OnCharacterBrushingEnded);
    cleaning(waterHose.get(), &S::OnCharacterHosingStarted, &S::OnCharacterHosingEnded);
    for (auto* patch : _cleanableSlimes) {
        if (!patch) continue;
        // A patch that could not be rinsed reports here, and the handler turns the hose off.
        roundToolSubscriptions_.push_back(
            engine::Subscribe(patch, &P::AddOnSlimeRinsedFailed, &P::RemoveOnSlimeRinsedFailed,
                              P::Handler(this, &S::OnCharacterSlimeRinsedFailed)));
        // Kept in roundSubscriptions_, so the clear at the top of this method leaves this entry
        // alone.
        roundSubscriptions_.push_back(engine::Subscribe(patch, &P::AddOnSlimeSoaped,
                                                        &P::RemoveOnSlimeSoaped,
                                                        P::Handler(this, &S::OnSlimeSoaped)));
    }
    // One handler serves all areas; it finds the area's index by searching this same list for the
    // tapped actor.
    for (auto* actor : _cleanableSlimeActors)
        if (actor)
            roundToolSubscriptions_.push_back(
                engine::Subscribe(actor, &A::AddOnActorTapped, &A::RemoveOnActorTapped,
                                  A::ActorHandler(this, &S::OnSlimeAreaTapped)));
}

// --- heroes --------------------------------------------------------------------------------------

void SlimeWashActivity::OnCharacterTapped(IActor* character) {
    // The party looks the hero up by actor name; a tapped actor it does not know is ignored.
    CharacterComponent* hero = nullptr;
    if (!character || !_characterParty ||
        !_characterParty->TryGetCharacter(character->Name(), hero))
        return;
    // A hero with a brush is shown where to go next: the vehicle while it still needs soap,
    // otherwise the hose. The signals are stopped first so that one target stands out.
    IActor* carried = CarriedBy(hero);
    if (carried && carried->HasTag(SoapBrushTag)) {
        StopAllSignals();
        if (!_isVehicleSoaped)
            Resume(VehicleKey(), false, true);
        else
            Resume(waterHoseTransform.get(), false, true);
        // With a brush in hand there is nothing to fetch, so the walking step below is skipped.
        return;
    }
    // No brush is held and soap is still needed, so the hints move to the second brush and the
    // bucket.
    if (_capturedBrushes == 0 && !_isVehicleSoaped) {
        StopAllSignals();
        if (soapBrush2) Resume(soapBrush2->transform(), false, true);
        if (soapBucket) Resume(soapBucket->transform(), false, true);
    }
    // Sends the hero to a tool unless it is missing or held, the hero already carries something,
    // or the hero cannot move. With the limit of 2, a hero 2.5 away walks and one 1.5 away stays.
    auto walkTo = [&](CleaningTool* tool) {
        if (!tool || IsHeld(tool) || carried || !hero->Movement()) return;
        const engine::Vector3 at = tool->transform()->position();
        if (engine::Vector3::Distance(hero->transform()->position(), at) > kWalkToToolDistance)
            hero->Movement()->GoToPosition(at, 1);
    };
    // Follows the order of the wash: brush until soaped, then hose until rinsed, and after that no
    // walk at all.
    if (!_isVehicleSoaped)
        walkTo(soapBrush2.get());
    else if (!_isVehicleRinsed)
        walkTo(waterHose.get());
}

// Undoes the small-object pose that HeroPicksUp gave Pibbo. Releases by other heroes need nothing
// here, as they were given no such pose.
void SlimeWashActivity::OnCharacterCaptureEnded(IActor* actor) {
    if (!actor || actor->Name() != kPibboName || !_characterParty) return;
    CharacterComponent* pibbo = nullptr;
    if (_characterParty->TryGetCharacter(actor->Name(), pibbo) && pibbo && pibbo->Animation())
        pibbo->Animation()->DropSmallObject();
}

// --- tools, bucket, dispenser, patches ---------------------------------------------------------

void SlimeWashActivity::OnToolTapped(CleaningTool* tool, bool brush) {
    // Finds who holds the tool by going from its capturable role to the capturer and then to that
    // capturer's actor. Any gap in this chain, a null tool included, counts as not held.
    auto* capture =
        tool && tool->GetActor() ? tool->GetActor()->GetPerformer<ICapturable>() : nullptr;
    ICapturer* capturer = capture && capture->IsBeingCaptured() ? capture->Capturer() : nullptr;
    IActor* carrier = capturer ? capturer->Actor() : nullptr;
    // A free tool acts as if its home had been tapped. Null can be passed because the bucket and
    // dispenser handlers do not use their argument.
    if (!carrier) {
        if (brush)
            OnSoapBucketTapped(nullptr);
        else
            OnWaterDispenserTapped(nullptr);
        return;
    }
    // A held tool passes the tap on to its carrier, which runs the handler set in
    // SubscribeActivation. The cast gives null when the tap role is not also an action performer,
    // and then nothing happens.
    if (auto* tap = dynamic_cast<IActionPerformer*>(carrier->GetPerformer<ITappable>()))
        tap->PerformAction(
            std::make_shared<Game::Interaction::Actors::Actions::Collections::ActionInfo>());
}

void SlimeWashActivity::OnSoapBrushTapped(IActor* actor) {
    // The event carries just the actor, so the brush is found by comparing actors.
    for (SoapBrushTool* brush : {soapBrush1.get(), soapBrush2.get()})
        if (brush && brush->GetActor() == actor) return OnToolTapped(brush, true);
}

void SlimeWashActivity::OnWaterHoseTapped(IActor*) {
    OnToolTapped(waterHose.get(), false);
}

// The tool goes home: its actions cancelled and locked for a second, back to its rest pose.
void SlimeWashActivity::PutBack(CleaningTool* tool) {
    // The cancel comes before the reset, so that a capture still following a hand does not pull
    // the tool away from its rest pose. The lock is tied to the activity's destroy token and so
    // does not outlast it.
    Actor* actor = tool ? tool->GetActor() : nullptr;
    if (!actor) return;
    actor->CancelAllActions();
    InteractionFrameworkActorExtensions::SetAllActionsLockedForInterval(actor, kActionLockSeconds,
                                                                        OnDestroyCancelToken());
    tool->ResetTransform();
}

// Swaps or returns what the leader holds. A hose is given up and the leader goes on to the bucket;
// a brush is put back and the leader stays where it is.
void SlimeWashActivity::OnSoapBucketTapped(IActor*) {
    CharacterComponent* leader = Leader();
    if (!leader) return;
    IActor* carried = CarriedBy(leader);
    Actor* hose = waterHose ? waterHose->GetActor() : nullptr;
    if (carried && hose && carried == hose) {
        // The same steps as PutBack, with the water turned off before the hose moves home.
        // Dragging is then enabled again so the child can pick it up.
        hose->CancelAllActions();
        InteractionFrameworkActorExtensions::SetAllActionsLockedForInterval(
            hose, kActionLockSeconds, OnDestroyCancelToken());
        waterHose->TurnOffByCharacter();
        waterHose->ResetTransform();
        waterHose->EnableDragging();
    } else if (carried && carried->HasTag(SoapBrushTag)) {
        // The leader carries something tagged as a brush; comparing actors tells which of the two
        // to send home.
        for (SoapBrushTool* brush : {soapBrush1.get(), soapBrush2.get()})
            if (brush && brush->GetActor() == carried) PutBack(brush);
        // Returning the brush was the whole point of the tap, so the leader does not walk to fetch
        // another.
        return;
    }
    // With both brushes in hands there is none left to fetch. With one taken, the count is 1 and
    // the leader still goes for the other.
    if (_capturedBrushes > 1 || !soapBucket || !leader->Movement()) return;
    // Stops short of the bucket: for a bucket at 3 along the forward axis, the target is 2.75.
    leader->Movement()->GoToPosition(
        soapBucket->transform()->position() - engine::Vector3::forward() * kHomeOffset, 1);
}

// The bucket's counterpart for the hose: a brush is put back and the leader goes on to the
// dispenser, while a hose in hand is returned and ends the tap. A leader that cannot capture is
// left alone, since it could not take the hose.
void SlimeWashActivity::OnWaterDispenserTapped(IActor*) {
    CharacterComponent* leader = Leader();
    if (!leader || !leader->Actor() || !leader->Actor()->GetPerformer<ICapturer>()) return;
    IActor* carried = CarriedBy(leader);
    Actor* hose = waterHose ? waterHose->GetActor() : nullptr;
    if (carried && carried->HasTag(SoapBrushTag)) {
        for (SoapBrushTool* brush : {soapBrush1.get(), soapBrush2.get()})
            if (brush && brush->GetActor() == carried) {
                PutBack(brush);
                brush->EnableDragging();
            }
    } else if (carried && hose && carried == hose) {
        // Handled before the walk below; otherwise the leader would return the hose and then set
        // off to fetch it again.
        PutBack(waterHose.get());
        return;
    }
    // There is a single hose, so another hero holding it must give it up before the leader comes
    // for it.
    for (auto* hero : Heroes()) {
        if (hero == leader || !hose) continue;
        auto* capturer = hero->Actor() ? hero->Actor()->GetPerformer<ICapturer>() : nullptr;
        if (capturer && capturer->Captured() == hose) PutBack(waterHose.get());
    }
    if (!waterDispenser || !leader->Movement()) return;
    leader->Movement()->GoToPosition(
        waterDispenser->transform()->position() - engine::Vector3::forward() * kHomeOffset, 1);
}

void SlimeWashActivity::OnSlimeAreaTapped(IActor* actor) {
    // The position in the list is the area index that the tools expect, so the order of
    // _cleanableSlimeActors matters. An actor not in the list is ignored.
    for (std::size_t i = 0; i < _cleanableSlimeActors.size(); ++i)
        if (_cleanableSlimeActors[i] == actor) return OnAreaTapped(static_cast<int>(i));
}

// Directs the tool in the leader's hands to the tapped area. Empty hands, or an object that is
// neither a brush nor the hose, leave the tap without effect.
void SlimeWashActivity::OnAreaTapped(int areaIndex) {
    IActor* carried = CarriedBy(Leader());
    if (!carried) return;
    if (carried->HasTag(SoapBrushTag)) {
        for (SoapBrushTool* brush : {soapBrush1.get(), soapBrush2.get()})
            if (brush && brush->GetActor() == carried) brush->OnAreaTapped(areaIndex);
    } else if (waterHose && carried == waterHose->GetActor()) {
        // The water goes off before the new area is given, so hosing one patch ends before the
        // next is begun. A brush needs no such step here.
        waterHose->TurnOffByCharacter();
        waterHose->OnAreaTapped(areaIndex);
    }
}

// --- tool events ---------------------------------------------------------------------------------

void SlimeWashActivity::OnSoapBrushDragStarted(engine::Object*) {
    // Remembered so that OnSlimeSoaped can restart the dragging hint rather than the one for a
    // carried brush.
    _isDraggingSoapBrush = true;
    StopAllSignals();
    // Comes after StopAllSignals, which would otherwise end this signal as soon as it began.
    if (_signaling && VehicleKey()) _signaling->SignalNow(VehicleKey(), true);
    StartVehicleSignalForSoapBrushDragging();
}

void SlimeWashActivity::OnSoapBrushDragEnded(engine::Object* sender) {
    // Cleared before the cast, so the drag counts as over even when the sender is not a brush.
    _isDraggingSoapBrush = false;
    StartSoapBucketSignal();
    auto* brush = ToolAs<SoapBrushTool>(sender, "OnSoapBrushDragEnded");
    if (!brush) return;
    SoapBrushDragEndedAsync(brush).Forget();
}

// Sends a dropped brush home unless someone took it meanwhile. The brush is passed as a Ref held
// by the coroutine, because the sender pointer may be stale once the delay is over.
engine::Task<> SlimeWashActivity::SoapBrushDragEndedAsync(engine::Ref<SoapBrushTool> brush) {
    co_await engine::Task<>::Delay(kBrushReturnDelay);
    // Looked at after the delay, since a hero may have caught the brush in that time and moving it
    // would pull it from the hand.
    if (brush && !brush->IsCaptured()) {
        brush->ResetPosition();
        brush->ResetRotation();
    }
}

// Shared by brushes and hose; the tool must not be null. A capture with no hero behind it changes
// nothing.
void SlimeWashActivity::HeroPicksUp(CleaningTool* tool) {
    CharacterComponent* hero = tool->GetCapturedCharacter();
    if (!hero || !_characterParty) return;
    // Set before the look-at call below, which leaves out the leader: the new carrier is skipped
    // and the other heroes turn towards it.
    _characterParty->SetPartyLeader(hero->Name());
    if (Is(hero, kPibboName) && hero->Animation()) hero->Animation()->PickUpSmallObject();
    MakeVorboLookAt(hero->transform(), false);
}

void SlimeWashActivity::OnSoapBrushCaptureStarted(engine::Object* sender) {
    auto* brush = ToolAs<SoapBrushTool>(sender, "OnSoapBrushCaptureStarted");
    if (!brush) return;
    HeroPicksUp(brush);
    // Counts brushes held by heroes, from 0 to 2 with both out; OnSoapBrushCaptureEnded takes it
    // down again. The hero and bucket taps read it to decide whether a brush is left to fetch.
    ++_capturedBrushes;
    StopAllSignals();
    StartVehicleSignalForSoapBrush();
}

void SlimeWashActivity::OnSoapBrushCaptureEnded(engine::Object*) {
    --_capturedBrushes;
    StartSoapBucketSignal();
}

// Old hints stop before the vehicle hint starts, as the stop would end the new one too. No drag
// flag is kept, because the hose has one vehicle hint for dragging and carrying.
void SlimeWashActivity::OnWaterHoseDragStarted(engine::Object*) {
    StopAllSignals();
    StartVehicleSignalForWaterHose();
}

void SlimeWashActivity::OnWaterHoseDragEnded(engine::Object*) {
    StartWaterDispenserSignal();
    WaterHoseDragEndedAsync().Forget();
}

engine::Task<> SlimeWashActivity::WaterHoseDragEndedAsync() {
    // Copied before the wait, so that after it the code uses this local and not a member of an
    // activity that may be gone.
    engine::Ref<WaterHoseTool> hose = waterHose;
    co_await engine::Task<>::Delay(kHoseReturnDelay);
    // A hero who took the hose during the delay keeps it.
    if (hose && !hose->IsCaptured()) {
        hose->ResetPosition();
        hose->ResetRotation();
    }
}

void SlimeWashActivity::OnWaterHoseCaptureStarted(engine::Object* sender) {
    auto* hose = ToolAs<WaterHoseTool>(sender, "OnWaterHoseCaptureStarted");
    if (!hose) return;
    HeroPicksUp(hose);
    StopAllSignals();
    StartVehicleSignalForWaterHose();
}

void SlimeWashActivity::OnWaterHoseCaptureEnded(engine::Object*) {
    for (auto* hero : Heroes()) Pause(hero);
}

// --- hero cleaning -------------------------------------------------------------------------------

namespace {
// Gives null for a null actor or one that is not an Actor; the coroutines check the patch before
// turning towards it.
Game::Interaction::Actors::Actor* AsActor(Game::Interaction::Actors::IActor* actor) {
    return dynamic_cast<Game::Interaction::Actors::Actor*>(actor);
}
// Keeps the log line valid when the event names no tool.
std::string ToolName(const Args& args) {
    return args.Tool ? args.Tool->Name() : std::string();
}
}  // namespace

void SlimeWashActivity::OnCharacterBrushingStarted(engine::Object*, const Args& args) {
    GDebug::Log("OnCharacterCleaningStarted- Tool " + ToolName(args), this);
    // Hands over the hero and patch rather than args, since args is a reference and the coroutine
    // goes on after this handler has returned.
    BrushingStartedAsync(args.Character, AsActor(args.CleanableSlime)).Forget();
}

engine::Task<> SlimeWashActivity::BrushingStartedAsync(engine::Ref<CharacterComponent> hero,
                                                       engine::Ref<Actor> patch) {
    // The activity can be destroyed during the delay, so it is tracked through a Ref that can be
    // tested afterwards.
    engine::Ref<SlimeWashActivity> self(this);
    try {
        StopAllSignals();
        // Picks a side of the patch at random, so the hero faces a point one unit to its right or
        // left: with right along x, a patch at x = 4 gives 5 or 3.
        const float side = engine::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
        if (hero && patch && _characterParty)
            _characterParty->RotateCharacterTowardsPosition(
                hero.get(), patch->transform()->position() + engine::Vector3::right() * side);
        // Deactivation cancels this wait by throwing, so the voice line and animation below do not
        // start in an inactive activity.
        co_await engine::Task<>::Delay(kCleaningDelay, engine::DelayType::DeltaTime,
                                       ActivableCancelToken());
        // Anything held from before the wait is tested again before use.
        if (!self || !hero) co_return;
        auto* config = _slimeWashActivityConfig.get();
        if (Is(hero.get(), kBunjoName) && config && config->SoundBunjoDum() && _characterParty)
            config->SoundBunjoDum()->PlayVorboVO(_characterParty.get());
        // Pibbo leaves the small-object pose before cleaning starts; CleaningEnded restores it if
        // the brush is still in hand.
        if (Is(hero.get(), kPibboName) && hero->Animation()) hero->Animation()->DropSmallObject();
        if (hero->Animation()) hero->Animation()->StartCleaning();
        MakeVorboLookAt(hero->transform(), false);
    } catch (const engine::OperationCanceledException&) {
        // Cancelling is a normal way to end here, so it is not logged as an error.
        co_return;
    } catch (const std::exception& e) {
        // The task is started with Forget and nobody awaits it, so errors are caught and logged
        // here.
        GDebug::LogException(e, self.get());
    }
}

void SlimeWashActivity::OnCharacterHosingStarted(engine::Object*, const Args& args) {
    GDebug::Log("OnCharacterCleaningStarted- Tool " + ToolName(args), this);
    HosingStartedAsync(args.Character, AsActor(args.CleanableSlime)).Forget();
}

engine::Task<> SlimeWashActivity::HosingStartedAsync(engine::Ref<CharacterComponent> hero,
                                                     engine::Ref<Actor> patch) {
    engine::Ref<SlimeWashActivity> self(this);
    try {
        StopAllSignals();
        // Unlike brushing, the hero faces the patch itself, with no sideways shift.
        if (hero && patch && _characterParty)
            _characterParty->RotateCharacterTowardsPosition(hero.get(),
                                                            patch->transform()->position());
        // The others look over before the delay here, while in brushing they do so once the
        // animation has started.
        if (hero) MakeVorboLookAt(hero->transform(), false);
        co_await engine::Task<>::Delay(kCleaningDelay, engine::DelayType::DeltaTime,
                                       ActivableCancelToken());
        // The activity and hero may have gone during the wait; both are tested before the
        // animation starts.
        if (self && hero && hero->Animation()) hero->Animation()->StartHosing();
    } catch (const engine::OperationCanceledException&) {
        co_return;
    } catch (const std::exception& e) {
        GDebug::LogException(e, self.get());
    }
}

// Ends a cleaning for either tool; kindTag says which kind of tool the event came from.
void SlimeWashActivity::CleaningEnded(CharacterComponent* hero, const std::string& kindTag) {
    if (!hero) return;
    IActor* carried = CarriedBy(hero);
    // Pibbo takes up the small-object pose again when still carrying that kind of tool. If it was
    // let go or swapped meanwhile, the hand stays empty.
    if (carried && carried->HasTag(kindTag) && Is(hero, kPibboName) && hero->Animation())
        hero->Animation()->PickUpSmallObject();
    if (hero->Animation()) {
        // Both animations are stopped, so this method need not know whether brushing or hosing was
        // running.
        hero->Animation()->StopCleaning();
        hero->Animation()->StopHosing();
    }
}

void SlimeWashActivity::OnCharacterBrushingEnded(engine::Object*, const Args& args) {
    GDebug::Log("OnCharacterCleaningEnded - Tool " + ToolName(args), this);
    CleaningEnded(args.Character, SoapBrushTag);
}

void SlimeWashActivity::OnCharacterHosingEnded(engine::Object*, const Args& args) {
    GDebug::Log("OnCharacterCleaningEnded - Tool " + ToolName(args), this);
    CleaningEnded(args.Character, WaterHoseTag);
}

// --- patch reports and gaze ----------------------------------------------------------------------

void SlimeWashActivity::OnSlimeSoaped() {
    // Soaping a patch restarts the vehicle hint, in the form that fits how the brush is being
    // used: by the child's finger or in a hero's hand.
    StopAllSignals();
    if (_isDraggingSoapBrush)
        StartVehicleSignalForSoapBrushDragging();
    else
        StartVehicleSignalForSoapBrush();
}

void SlimeWashActivity::OnCharacterSlimeRinsedFailed() {
    // Stops the water when rinsing did not succeed; the hose itself stays with whoever holds it.
    if (waterHose) waterHose->TurnOffByCharacter();
}

// Turns the heroes' gaze to a target. With includeActive false the leader is left out, since in
// the calls here the target is the acting hero. A null target does nothing.
void SlimeWashActivity::MakeVorboLookAt(engine::Transform* lookAtTransform, bool includeActive) {
    if (!lookAtTransform) return;
    auto* leader = Leader();
    for (auto* hero : Heroes()) {
        if (!includeActive && hero == leader) continue;
        // A hero in the middle of an action is passed over, so that turning does not disturb it.
        if (hero->Actor() && hero->Actor()->IsPerformingAnyAction()) continue;
        if (hero->Animation())
            hero->Animation()->SetTemporaryLookingWithRotationIfNecessary(lookAtTransform,
                                                                          kLookTurnDegrees);
    }
}

}  // namespace Tamblin::Activities::RevavEzadi::SlimeWash
