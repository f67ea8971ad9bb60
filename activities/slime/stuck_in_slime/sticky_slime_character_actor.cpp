/*
 * Holds two slimes that trap something and report when heroes have gathered around it. The
 * character slime follows its capturer performer: a capture starts an elastic pull, the end of the
 * pull opens the gathering, and the trigger callback then collects heroes and reports after a
 * delay. Outside a gathering, the same callback serves single visits by two named heroes,
 * announced beforehand through CharacterGoingToDoFunAnimation. The vehicle slime has a simpler
 * gathering, with its own flag and list, and plays its stuck and free animations on request.
 */
#include "activities/slime/stuck_in_slime/sticky_slime_character_actor.h"

#include <algorithm>
#include <string>

#include "core/util/g_debug.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_shortcuts.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"

namespace Tamblin::Activities::RevavEzadi::StuckInSlime {

using Game::Interaction::Actors::Actor;
using Game::Interaction::Performers::IActionPerformer;
using Game::Interaction::Performers::ICapturer;
using Levels::Characters::CharacterComponent;

namespace {
constexpr const char* kPlayerCharacterTag = "pc";
constexpr float kSignalPeriod = 8;

// Gives null for a missing collider, for an object without an Actor and for an actor without the
// hero tag, so callers need only one test.
Actor* HeroActorOf(engine::Collider* collider) {
    auto* actor = collider ? collider->sceneObject()->GetComponent<Actor>() : nullptr;
    return actor && actor->HasTag(kPlayerCharacterTag) ? actor : nullptr;
}

// Compares by identity, so two actors with the same name count as different.
bool Contains(const std::vector<engine::Ref<Actor>>& list, const Actor* actor) {
    return std::find(list.begin(), list.end(), actor) != list.end();
}

// The hero stops, faces the slime and waves at it.
void StopAndWave(Actor* hero, engine::Transform* slime) {
    auto* character = hero->GetComponent<CharacterComponent>();
    if (!character) return;
    if (auto* movement = character->Movement()) {
        // The old destination is dropped before the turn, so the hero does not walk on while he
        // faces the slime.
        movement->CancelDestination();
        movement->RotateTowardPosition(slime->position());
    }
    if (auto* animation = character->Animation()) animation->WaveAt(slime);
}
}  // namespace

// --- the blob -----------------------------------------------------------------------------

void StickySlimeCharacterActor::Start() {
    _capturerPerformer = GetPerformer<ICapturer>();
    // The start and finish events belong to a different interface from the capturer role, hence
    // the cast. Without a matching performer nothing is subscribed and captures go unnoticed here.
    if (auto* performer = dynamic_cast<IActionPerformer*>(_capturerPerformer)) {
        capturerSubscriptions_.push_back(engine::Subscribe(
            performer, &IActionPerformer::AddOnStartedActionEvent,
            &IActionPerformer::RemoveOnStartedActionEvent,
            IActionPerformer::OnStartedAction(this, &StickySlimeCharacterActor::OnCaptureStarted)));
        capturerSubscriptions_.push_back(
            engine::Subscribe(performer, &IActionPerformer::AddOnFinishedActionEvent,
                              &IActionPerformer::RemoveOnFinishedActionEvent,
                              IActionPerformer::OnFinishedAction(
                                  this, &StickySlimeCharacterActor::OnCaptureFinished)));
    }
    _isPibboGatheringToDoFunAnimation = false;
    _isBunjoGatheringToDoFunAnimation = false;
    _areCharactersGatheringAroundStuckCharacter = false;
    _gatheredActors.clear();
}

void StickySlimeCharacterActor::OnDestroy() {
    Actor::OnDestroy();
    capturerSubscriptions_.clear();
}

// Stickiness works by locking the performer: a slime that is not sticky has its capturer locked.
// When there is no performer, only the flag changes.
void StickySlimeCharacterActor::SetIsSticky(bool sticky) {
    _isSticky = sticky;
    auto* performer = dynamic_cast<IActionPerformer*>(_capturerPerformer);
    if (!performer) return;
    if (sticky)
        performer->Unlock();
    else
        performer->Lock();
}

void StickySlimeCharacterActor::OnCaptureStarted(const std::string& actionId) {
    auto* captured =
        _capturerPerformer ? dynamic_cast<Actor*>(_capturerPerformer->Captured()) : nullptr;
    Core::Util::GDebug::GDebug::Log("On capture START " + actionId + " : capturee : " +
                                    (captured ? captured->Name() : std::string()));
    if (_signalingSystem)
        _signalingSystem->RegisterForCustomSignaling(
            this,
            Game::Levels::Internal::Systems::Signaling::Interfaces::OnSignalingDelegate(
                this, &StickySlimeCharacterActor::OnSignal),
            kSignalPeriod, false, 0);
    if (captured) {
        // The callbacks run later, so they hold Refs and test them before use instead of relying
        // on raw pointers. The target position is read once, here, so the pull does not follow a
        // slime that moves afterwards.
        engine::Ref<Actor> held(captured);
        auto move =
            engine::TweenMove(captured->transform(), transform()->position(), _elasticGrabDuration);
        // An elastic ease overshoots the target and swings back before it settles, which gives the
        // pull its springy look.
        move->SetEase(engine::Ease::OutElastic, _elasticityAmplitude);
        auto self = engine::Ref<StickySlimeCharacterActor>(this);
        move->OnStart([self, held] {
            if (self) self->OnPullStarted(held);
        });
        auto sequence = engine::Tween::NewSequence();
        sequence->Append(move);
        sequence->OnComplete([self, held] {
            if (self) self->OnPullCompleted(held);
        });
    }
    // The trigger is live from the start of the pull, but the gathering flag rises only when the
    // pull completes. Heroes who touch it in between are handled as single visits or ignored.
    if (gatherCharactersTrigger) gatherCharactersTrigger->SetEnabled(true);
}

void StickySlimeCharacterActor::OnPullStarted(engine::Ref<Actor> captured) {
    _stuckCharacter = captured ? captured->GetComponent<CharacterComponent>() : nullptr;
    // An actor that has gone or is not a character ends the step here, before the stick animation
    // is set.
    if (!_stuckCharacter) {
        Core::Util::GDebug::GDebug::LogError("character stuck doesn't have a CharacterComponent.");
        return;
    }
    if (auto* agent = _stuckCharacter->NavMeshAgent()) agent->SetAvoidancePriority(1);
    if (stuckCharacterLookPosition && _stuckCharacter->Movement()) {
        auto look = stuckCharacterLookPosition->position();
        // Taking the character's own height keeps the turn level: a look point at (4, 3, 1) with
        // the character at height 0.5 becomes (4, 0.5, 1).
        look.y = _stuckCharacter->transform()->position().y;
        _stuckCharacter->Movement()->RotateTowardPosition(look);
    }
    if (_animator) _animator->SetBool(STICK_BOOLEAN_ANIM, true);
}

void StickySlimeCharacterActor::OnPullCompleted(engine::Ref<Actor> captured) {
    if (_onTargetStuck) _onTargetStuck(captured.get());
    if (_signalingSystem) _signalingSystem->ResumeSignaling(this, false, false);
    // From here on OnTriggerStay collects heroes for the gathering instead of checking for
    // announced visits.
    _areCharactersGatheringAroundStuckCharacter = true;
}

void StickySlimeCharacterActor::OnCaptureFinished(const std::string&) {
    if (_animator) _animator->SetBool(STICK_BOOLEAN_ANIM, false);
    _stuckCharacter = nullptr;
    if (_signalingSystem) _signalingSystem->UnregisterForSignaling(this);
    if (gatherCharactersTrigger) gatherCharactersTrigger->SetEnabled(false);
}

void StickySlimeCharacterActor::OnSignal(engine::Object*) {
    // A signal can arrive when nobody is held, so the animation plays only while the capturer is
    // full.
    if (!_capturerPerformer || !_capturerPerformer->IsFull() || !_animator) return;
    _animator->ResetTrigger(STICK_TRIGGER_ANIM);
    _animator->SetTrigger(STICK_TRIGGER_ANIM);
}

// Announces a visit, so that OnTriggerStay reacts when that hero reaches the slime. Heroes are
// matched by name, and an actor matching neither name changes nothing.
void StickySlimeCharacterActor::CharacterGoingToDoFunAnimation(IActor* actor) {
    if (!actor) return;
    if (pibbo && actor->Name() == pibbo->Name()) _isPibboGatheringToDoFunAnimation = true;
    if (bunjo && actor->Name() == bunjo->Name()) _isBunjoGatheringToDoFunAnimation = true;
}

// This runs repeatedly while a collider stays inside, so heroes already in the trigger when a flag
// rises are still noticed. The list and the flags are what limit each hero to one reaction.
void StickySlimeCharacterActor::OnTriggerStay(engine::Collider* other) {
    auto* hero = HeroActorOf(other);
    if (!hero) return;
    if (_areCharactersGatheringAroundStuckCharacter) {
        if (Contains(_gatheredActors, hero)) return;
        _gatheredActors.emplace_back(hero);
        StopAndWave(hero, transform());
        StartCoroutine(GatherAfterDelay());
        return;
    }
    const bool isPibbo = pibbo && hero->Name() == pibbo->Name();
    const bool isBunjo = bunjo && hero->Name() == bunjo->Name();
    // One visit is served at a time, Pibbo's first. If both are announced and Bunjo arrives first,
    // he is passed over until Pibbo has come, and a later call then picks him up. The flag drops
    // at once, so staying in the trigger does not start a second report.
    if (_isPibboGatheringToDoFunAnimation) {
        if (!isPibbo) return;
        _isPibboGatheringToDoFunAnimation = false;
    } else if (_isBunjoGatheringToDoFunAnimation) {
        if (!isBunjo) return;
        _isBunjoGatheringToDoFunAnimation = false;
    } else {
        return;
    }
    StopAndWave(hero, transform());
    StartCoroutine(ReportFunArrival(engine::Ref<Actor>(hero)));
}

engine::Routine StickySlimeCharacterActor::GatherAfterDelay() {
    co_await engine::WaitForSeconds{2.0f};
    auto* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
    for (const auto& actor : _gatheredActors) {
        // Heroes can disappear during the wait, so each reference is tested again before the turn
        // toward the camera.
        auto* hero = actor ? actor->GetComponent<CharacterComponent>() : nullptr;
        if (hero && camera && hero->Movement())
            hero->Movement()->RotateTowardPosition(camera->transform()->position());
    }
    // The state is reset before the event, so a listener that opens a new gathering does not have
    // its flag cleared afterwards.
    _areCharactersGatheringAroundStuckCharacter = false;
    _gatheredActors.clear();
    OnCharactersGatheredAroundNpc.Invoke();
}

// The Ref is passed by value, so the coroutine keeps its own copy across the wait. If the hero is
// gone after one second, nothing is reported.
engine::Routine StickySlimeCharacterActor::ReportFunArrival(engine::Ref<Actor> hero) {
    co_await engine::WaitForSeconds{1.0f};
    if (hero) OnCharacterGatheredAroundNpcForFunAnimation.Invoke(hero.get());
}

void StickySlimeCharacterActor::SetParts(const Parts& parts) {
    _animator = parts.animator;
    stuckCharacterLookPosition = parts.stuckCharacterLookPosition;
    gatherCharactersTrigger = parts.gatherCharactersTrigger;
    pibbo = parts.pibbo;
    bunjo = parts.bunjo;
}

using B = StickySlimeCharacterActor;
ENGINE_REGISTER(StickySlimeCharacterActor, Game::Interaction::Actors::Actor,
                "Tamblin.Activities.RevavEzadi.StuckInSlime.StickySlimeCharacterActor",
                t.Inject("_cameraSystem", &B::_cameraSystem);
                t.Inject("_signalingSystem", &B::_signalingSystem);
                t.Field("_animator", &B::_animator);
                t.Field("_elasticityAmplitude", &B::_elasticityAmplitude);
                t.Field("_elasticGrabDuration", &B::_elasticGrabDuration);
                t.Field("stuckCharacterLookPosition", &B::stuckCharacterLookPosition);
                t.Field("gatherCharactersTrigger", &B::gatherCharactersTrigger);
                t.Field("pibbo", &B::pibbo); t.Field("bunjo", &B::bunjo))

// --- the vehicle slime -----------------------------------------------------------------------

namespace {
// The trigger names are hashed once at startup and the numbers reused for each call.
const int kStuck = engine::Animator::StringToHash("Stuck");
const int kFree = engine::Animator::StringToHash("Free");
}  // namespace

void StickySlimeVehicleActor::Start() {
    _gatheredActors.clear();
}

void StickySlimeVehicleActor::CaptureVehicle() {
    if (!animator) return;
    animator->ResetTrigger(kStuck);
    animator->SetTrigger(kStuck);
}

void StickySlimeVehicleActor::FreeVehicle() {
    if (animator) {
        animator->ResetTrigger(kFree);
        animator->SetTrigger(kFree);
    }
    // The obstacle is switched off even without an animator, so a freed vehicle no longer blocks
    // the navigation paths.
    if (navMeshObstacle) navMeshObstacle->SetEnabled(false);
}

// Despite its name, this switches on the obstacle, undoing what FreeVehicle did to it.
void StickySlimeVehicleActor::EnableNavMesh() {
    if (navMeshObstacle) navMeshObstacle->SetEnabled(true);
}

void StickySlimeVehicleActor::OnTriggerStay(engine::Collider* other) {
    // Nothing is collected until the gathering flag is up. Then each hero is listed once, stopped
    // and turned toward the slime, without the wave used for a stuck character.
    if (!_areCharactersGatheringAroundStuckVehicle) return;
    auto* hero = HeroActorOf(other);
    if (!hero || Contains(_gatheredActors, hero)) return;
    _gatheredActors.emplace_back(hero);
    if (auto* character = hero->GetComponent<CharacterComponent>();
        character && character->Movement()) {
        character->Movement()->CancelDestination();
        character->Movement()->RotateTowardPosition(transform()->position());
    }
    StartCoroutine(GatherAfterDelay());
}

engine::Routine StickySlimeVehicleActor::GatherAfterDelay() {
    co_await engine::WaitForSeconds{2.0f};
    // Flag and list are cleared ahead of the event here too, so listeners find the gathering
    // already closed.
    _areCharactersGatheringAroundStuckVehicle = false;
    _gatheredActors.clear();
    OnCharactersGatheredAroundVehicle.Invoke();
}

void StickySlimeVehicleActor::SetParts(engine::Animator* anim, engine::NavMeshObstacle* obstacle) {
    animator = anim;
    navMeshObstacle = obstacle;
}

ENGINE_REGISTER(StickySlimeVehicleActor, Game::Interaction::Actors::Actor,
                "Tamblin.Activities.RevavEzadi.StuckInSlime.StickySlimeVehicleActor",
                t.Field("animator", &StickySlimeVehicleActor::animator);
                t.Field("navMeshObstacle", &StickySlimeVehicleActor::navMeshObstacle))

}  // namespace Tamblin::Activities::RevavEzadi::StuckInSlime
