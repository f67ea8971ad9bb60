/*
 * Turns the progress of one capture action into a line that follows a list of transforms. When the
 * activity is activated, the actors are looked up by name in the level and the component starts
 * listening to its own actor's actions. The capture action's start and finish then switch the
 * status, and the status alone decides whether the line is shown and whether game events are
 * heard. Each showing collects its targets anew, so it reflects who holds a slot at that moment.
 * The activity must be set before the component is enabled, since that is when its events are
 * hooked.
 */
#include "activities/rocket/pulley/rope_capture_visuals.h"

#include "core/events/game_event.h"
#include "core/events/game_event_config.h"
#include "core/events/game_event_service.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actions/action_status.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/colliders/line_visuals_component.h"
#include "interaction/levels/i_level.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/contracts/i_activity.h"
#include "levels/heroes/bones_provider_component.h"

namespace Tamblin::Activities::Rocket {

namespace {
using ::Core::Util::GDebug::GDebug;
using ::Game::Interaction::Actors::Actions::ActionStatus;
using ::Game::Interaction::Actors::Colliders::LineVisualsComponent;
using ::Game::Interaction::Performers::ICapturer;
}  // namespace

void RopeCaptureVisuals::SetParts(const Parts& p) {
    _gameEvent_rocketPulley_slotFilled = p.slotFilledEvent;
    _captureAction = p.captureAction;
    _slotActorNames = p.slotActorNames;
    _rocketActorName = p.rocketActorName;
    _wheelActorName = p.wheelActorName;
    _level = p.level;
    _activity = p.activity;
    _actor = p.actor;
    _gameEventService = p.gameEventService;
}

void RopeCaptureVisuals::OnEnable() {
    ComponentBase::OnEnable();
    // The component sits on its actor's object unless a scene built in code says otherwise.
    if (!_actor) _actor = GetComponent<::Game::Interaction::Actors::Actor>();
    // The interface pointers cannot tell when their objects are destroyed, so OnDisable tests
    // these references before it unsubscribes. An activity or actor that is not an engine::Object
    // gives null here and is then skipped there.
    activityLife_ = dynamic_cast<engine::Object*>(_activity);
    actorLife_ = dynamic_cast<engine::Object*>(_actor);
    if (!_activity) return;
    _activity->AddOnActivityActivatedEvent(
        IActivity::OnActivityAtivated(this, &RopeCaptureVisuals::OnActivityAtivated));
    _activity->AddOnActivityDeactivatedEvent(
        IActivity::OnActivityDeactivated(this, &RopeCaptureVisuals::OnActivityDeactivated));
}

void RopeCaptureVisuals::OnDisable() {
    if (_activity && activityLife_) {
        _activity->RemoveOnActivityActivatedEvent(
            IActivity::OnActivityAtivated(this, &RopeCaptureVisuals::OnActivityAtivated));
        _activity->RemoveOnActivityDeactivatedEvent(
            IActivity::OnActivityDeactivated(this, &RopeCaptureVisuals::OnActivityDeactivated));
    }
    SubscribeGameEvents(false);
    if (_actor && actorLife_ && _subscribedToActor)
        _actor->RemoveOnActionEvent(
            IActor::ActionEventDelegate(this, &RopeCaptureVisuals::OnActionEvent));
    _subscribedToActor = false;
    ComponentBase::OnDisable();
}

// The status goes to Idle before the lookup so that the line is stopped on the visuals found last
// time, before GetActors replaces them.
void RopeCaptureVisuals::OnActivityAtivated(IActivity*) {
    SetStatus(Status::Idle);
    GetActors();
    if (!_actor) return;
    // One subscription however often the activity comes back.
    IActor::ActionEventDelegate handler(this, &RopeCaptureVisuals::OnActionEvent);
    _actor->RemoveOnActionEvent(handler);
    _actor->AddOnActionEvent(handler);
    _subscribedToActor = true;
}

void RopeCaptureVisuals::OnActivityDeactivated(IActivity*) {
    SetStatus(Status::Idle);
    if (_actor)
        _actor->RemoveOnActionEvent(
            IActor::ActionEventDelegate(this, &RopeCaptureVisuals::OnActionEvent));
    _subscribedToActor = false;
}

// A slot that cannot be found is logged and left out, and the rest still work: with three names
// and one missing, _slotActors holds two, in the order of the names.
void RopeCaptureVisuals::GetActors() {
    _slotActors.clear();
    for (const std::string& name : _slotActorNames) {
        IActor* slot = nullptr;
        if (_level && _level->TryGetActor(name, slot) && slot)
            _slotActors.push_back(slot);
        else
            GDebug::LogError("Unable to find: " + name, this);
    }
    // Rocket and wheel share one lookup through pointers to their fields. Each field is nulled
    // first, so a failed lookup does not leave an actor from an earlier activation.
    for (auto [name, field] :
         {std::pair{&_rocketActorName, &_rocketActor}, std::pair{&_wheelActorName, &_wheelActor}}) {
        *field = nullptr;
        if (!_level || !_level->TryGetActor(*name, *field) || !*field)
            GDebug::LogError("Unable to find: " + *name, this);
    }
    _lineVisuals = _actor ? _actor->GetComponent<LineVisualsComponent>() : nullptr;
}

// Statuses other than Started and Finished leave the rope as it is.
void RopeCaptureVisuals::OnActionEvent(const IActor::ActionEvent& event) {
    if (!_captureAction || event.ActionId != _captureAction->Id()) return;
    if (event.Status == ActionStatus::Started) SetStatus(Status::Capturing);
    if (event.Status == ActionStatus::Finished) SetStatus(Status::Idle);
}

// The flag makes repeated calls harmless, as SetStatus may ask for the same state twice. Without a
// service the rope still appears when the capture starts, but is not redrawn when a slot fills.
void RopeCaptureVisuals::SubscribeGameEvents(bool on) {
    if (!_gameEventService || on == _subscribedToGameEvents) return;
    GameEvents::Service::Interfaces::IGameEventService::OnGameEventDelegate handler(
        this, &RopeCaptureVisuals::OnGameEvent);
    if (on)
        _gameEventService->AddOnGameEvent(handler);
    else
        _gameEventService->RemoveOnGameEvent(handler);
    _subscribedToGameEvents = on;
}

void RopeCaptureVisuals::SetStatus(Status status) {
    _status = status;
    SubscribeGameEvents(status == Status::Capturing);
    if (status == Status::Capturing)
        ShowRopeVisuals();
    else
        HideRopeVisuals();
}

// Needs no status check, because SetStatus keeps this subscribed only while capturing.
void RopeCaptureVisuals::OnGameEvent(const GameEvents::GameEvent& gameEvent) {
    if (_gameEvent_rocketPulley_slotFilled &&
        gameEvent.Id() == _gameEvent_rocketPulley_slotFilled->Id())
        ShowRopeVisuals();
}

// The list is a snapshot: a hero who takes a slot later joins the line at the next call.
void RopeCaptureVisuals::ShowRopeVisuals() {
    if (_lineVisuals)
        _lineVisuals->StartFollowTransforms(GetRopeTargets(),
                                            LineVisualsComponent::UpdateKind::Update);
}

void RopeCaptureVisuals::HideRopeVisuals() {
    if (_lineVisuals) _lineVisuals->StopFollowTransforms();
}

// The order of the list is the order of the rope: rocket, wheel, then holders in slot order. With
// three wheel points and one of two slots full, that gives 1 + 3 + 1 = 5 targets; without the
// points child the wheel counts once, giving 3.
std::vector<engine::Transform*> RopeCaptureVisuals::GetRopeTargets() const {
    std::vector<engine::Transform*> targets;
    if (_rocketActor) targets.push_back(_rocketActor->Transform());
    if (_wheelActor) {
        engine::Transform* wheel = _wheelActor->Transform();
        engine::Transform* points = nullptr;
        for (std::size_t i = 0; wheel && i < wheel->childCount(); ++i)
            if (wheel->GetChild(i)->sceneObject()->name() == kWheelPointsChild) {
                points = wheel->GetChild(i);
                break;
            }
        if (points) {
            // The search also returns the container's own transform, which is not a rope point and
            // is skipped.
            for (engine::Transform* t :
                 points->sceneObject()->GetComponentsInChildren<engine::Transform>(true))
                if (t != points) targets.push_back(t);
        } else if (wheel) {
            targets.push_back(wheel);
        }
    }
    for (IActor* slot : _slotActors) {
        auto* capturer = slot ? slot->GetPerformer<ICapturer>() : nullptr;
        // An empty slot adds no point. A held actor without a right-hand bone is followed by its
        // own transform instead.
        IActor* held = capturer && capturer->IsFull() ? capturer->Captured() : nullptr;
        if (!held) continue;
        Levels::Characters::BonesProviderComponent* bones = nullptr;
        if (held->TryGetComponentInChildren(bones) && bones->RightHand())
            targets.push_back(bones->RightHand());
        else
            targets.push_back(held->Transform());
    }
    return targets;
}

using V = RopeCaptureVisuals;
// The two optional parts match the null handling above: OnEnable looks for an Actor component on
// the same object, and SubscribeGameEvents does nothing without a service.
ENGINE_REGISTER(RopeCaptureVisuals, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Activities.Rocket.RopeCaptureVisuals",
                t.Field("_gameEvent_rocketPulley_slotFilled",
                        &V::_gameEvent_rocketPulley_slotFilled);
                t.Field("_captureAction", &V::_captureAction);
                t.Field("_slotActorNames", &V::_slotActorNames);
                t.Field("_rocketActorName", &V::_rocketActorName);
                t.Field("_wheelActorName", &V::_wheelActorName); t.Inject("_level", &V::_level);
                t.Inject("_activity", &V::_activity); t.InjectOptional("_actor", &V::_actor);
                t.InjectOptional("_gameEventService", &V::_gameEventService))

}  // namespace Tamblin::Activities::Rocket
