/*
 * Drives one character with a small state machine built from flags and coroutines. SetNPC has to
 * come before Start, which sends the agent off; Update then notices the arrival and starts
 * ArrivedAtWayPoint, and CheckNextWaypointAfterArrival picks the next leg and arms Update again. A
 * tap or a celebration stops the running coroutines and starts its own, so that sequence must
 * itself restore the agent's stopped and rotation settings and set a destination. isTapped_,
 * isCelebrating_ and arrivedAtWayPoint_ decide which interruptions are accepted.
 */
#include "hub/characters/npc_way_point_manager.h"

#include <cmath>

#include "core/attributes/inspector_attributes.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/events/subscribe.h"
#include "engine/loop/time.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "hub/characters/background_npc.h"
#include "hub/characters/npc_waypoint.h"
#include "interaction/actors/actor.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Hub {

namespace {
constexpr float kMinDirection = 0.00001f;
// Below this angle the rest of the turn is made at once; a proportional step alone would keep
// shrinking without reaching zero.
constexpr float kSnapDegrees = 0.05f;
}  // namespace

void NPCWayPointManager::SetWaypoints(std::vector<NPCWaypoint*> waypoints) {
    waypoints_.assign(waypoints.begin(), waypoints.end());
}

void NPCWayPointManager::SetSFX(Audio::SoundConfig* sfx) {
    sfx_ = sfx;
}

void NPCWayPointManager::Awake() {
    EnsureCurrentWaypoint();
}

// Runs from both Awake and SetNPC, since either may come first; a waypoint already taken is kept.
// An empty list or a null first entry leaves the route without a current waypoint.
void NPCWayPointManager::EnsureCurrentWaypoint() {
    if (currentWaypoint_ || waypoints_.empty() || !waypoints_.front()) return;
    currentWaypoint_ = waypoints_[static_cast<std::size_t>(index_)];
}

void NPCWayPointManager::SetNPC(engine::NavMeshAgent* agent) {
    EnsureCurrentWaypoint();
    agent_ = agent;
    engine::SceneObject* go = agent ? agent->sceneObject() : nullptr;
    if (!go) return;
    animator_ = go->GetComponentInChildren<engine::Animator>(true);
    actor_ = go->GetComponent<::Game::Interaction::Actors::Actor>();
    npc_ = go->GetComponent<BackgroundNPC>();
    renderer_ = go->GetComponentInChildren<engine::Renderer>(true);
    if (auto* w = currentWaypoint_.get()) go->transform()->SetPosition(w->transform()->position());
}

// Needs the agent from SetNPC: with none yet, the tap subscription, the first destination and the
// visibility reporting are all skipped, and a later hand-over does not make up for them.
void NPCWayPointManager::Start() {
    auto* agent = agent_.get();
    if (!agent) return;  // no character: the route stays still
    if (auto* actor = actor_.get()) {
        using Actor = ::Game::Interaction::Actors::Actor;
        tapSubscription_ = engine::Subscribe(actor, &Actor::AddOnTapped, &Actor::RemoveOnTapped,
                                             Actor::Handler(this, &NPCWayPointManager::OnTapped));
    }
    agent->SetAutoBraking(false);
    if (auto* w = currentWaypoint_.get()) SetAgentDestination(w);
    if (auto* renderer = renderer_.get())
        renderer->sceneObject()->AddComponent<VisibilityChanger>()->SetTarget(this);
}

void NPCWayPointManager::OnDestroy() {
    tapSubscription_.Reset();
}

void NPCWayPointManager::Update() {
    auto* agent = agent_.get();
    if (!agent) return;
    // moving_ lets one arrival start per leg: it is cleared here and set again when the next leg
    // is chosen. The distance counts only once the path is ready, since a pending path has no
    // settled length to the new destination.
    if (currentWaypoint_ && !agent->pathPending() &&
        agent->remainingDistance() < kArrivalDistance && moving_) {
        moving_ = false;
        agent->SetIsStopped(true);
        StartCoroutine(ArrivedAtWayPoint(waypoints_[static_cast<std::size_t>(index_)].get()));
    }
    if (isLooking_) {
        auto* w = waypoints_[static_cast<std::size_t>(index_)].get();
        if (w && w->LookTarget)
            UpdateRotateAroundLocalY(w->LookRotationSpeed,
                                     w->LookTarget->position() - agent->transform()->position());
    }
    if (isTapped_ || isCelebrating_) {
        if (auto* camera = engine::Camera::main())
            UpdateRotateAroundLocalY(
                kFaceCameraRate, camera->transform()->position() - agent->transform()->position());
    }
    if (waypoints_.size() >= 2)
        if (auto* animator = animator_.get()) animator->SetBool("isMoving", !agent->isStopped());
}

// Turns by a share of the remaining angle, so the turn slows near the target: 90 degrees off at
// rate 3 with a 0.02 s frame gives a 5.4 degree step. Only the part of the direction across the up
// axis counts, so a target straight above or below causes no turn.
void NPCWayPointManager::UpdateRotateAroundLocalY(float rate, engine::Vector3 direction) {
    engine::Transform* t = agent_->transform();
    direction =
        direction.magnitude() < kMinDirection ? engine::Vector3::zero() : direction.normalized();
    const engine::Vector3 up = t->up();
    const engine::Vector3 flat = engine::Vector3::ProjectOnPlane(direction, up);
    if (flat.magnitude() < kMinDirection) return;
    const float angle = engine::Vector3::SignedAngle(t->forward(), flat, up);
    const float step =
        std::fabs(angle) < kSnapDegrees ? angle : angle * rate * engine::Time::deltaTime();
    t->Rotate(up, step, engine::Space::World);
}

engine::Routine NPCWayPointManager::ArrivedAtWayPoint(NPCWaypoint* waypoint) {
    engine::Ref<NPCWaypoint> w(waypoint);
    arrivedAtWayPoint_ = true;
    agent_->SetIsStopped(true);
    if (w && w->LookAtTargetOnArrival) {
        agent_->SetUpdateRotation(false);
        isLooking_ = true;
    }
    co_await engine::WaitForSeconds{w ? w->LookDelay : 0.0f};
    // Read once after the look delay, so the animation, the request to the activities and the
    // sound share one answer. LookDelay is waited out even when LookAtTargetOnArrival is off.
    const bool visible = RendererVisible();
    if (w && w->PlayAnimationOnArrival && visible) {
        PlayWayPointAnimation(w.get());
        onWaypointReachAndInteract_.Invoke(this);
    }
    if (w && w->PlaySoundOnArrival && visible) PlaySound(w.get());
    co_await engine::WaitForSeconds{w ? w->delayBeforeNextPoint : 0.0f};
    // Rotation goes back to the agent before the next leg, and the look ends before index_
    // changes, because Update finds the look target through index_.
    agent_->SetUpdateRotation(true);
    agent_->SetIsStopped(false);
    isLooking_ = false;
    CheckNextWaypointAfterArrival();
}

// Looping over three waypoints gives 0, 1, 2, 0. Otherwise the direction flips at the ends and the
// order is 0, 1, 2, 2, 1, 0, 1: running past the end steps index_ from 3 back to 2.
void NPCWayPointManager::CheckNextWaypointAfterArrival() {
    const int n = static_cast<int>(waypoints_.size());
    if (n == 0) return;
    if (!inReverse_) ++index_;
    if (index_ >= n || inReverse_) {
        if (isLooping_) {
            index_ = 0;
            inReverse_ = false;
        } else {
            inReverse_ = true;
            --index_;
            if (index_ <= 0) {
                index_ = 0;
                inReverse_ = false;
            }
        }
    }
    currentWaypoint_ = waypoints_[static_cast<std::size_t>(index_)];
    // A single waypoint has no next leg: moving_ stays false and arrivedAtWayPoint_ true, so its
    // arrival runs once.
    if (n < 2) return;
    SetAgentDestination(currentWaypoint_.get());
    arrivedAtWayPoint_ = false;
    moving_ = true;
}

// Unlike a tap, this may cut an arrival short; NPCCelebrate then has to finish what the stopped
// coroutine left undone.
void NPCWayPointManager::Celebrate(Levels::Activities::CelebrationKind) {
    if (!agent_ || isCelebrating_ || isTapped_) return;
    StopAllCoroutines();
    StartCoroutine(NPCCelebrate());
}

void NPCWayPointManager::OnTapped() {
    if (!agent_ || isTapped_ || isCelebrating_ || arrivedAtWayPoint_ || !isTappable_) return;
    StopAllCoroutines();
    StartCoroutine(NPCTapped());
}

engine::Routine NPCWayPointManager::NPCTapped() {
    agent_->SetIsStopped(true);
    agent_->SetUpdateRotation(false);
    isTapped_ = true;
    co_await engine::WaitForSeconds{kReactionDelay};
    if (auto* animator = animator_.get()) animator->Play("Wave", 0);
    PlayVoice();
    co_await engine::WaitForSeconds{kWaveSeconds};
    isTapped_ = false;
    agent_->SetIsStopped(false);
    if (auto* w = currentWaypoint_.get()) SetAgentDestination(w);
    agent_->SetUpdateRotation(true);
}

engine::Routine NPCWayPointManager::NPCCelebrate() {
    if (RendererVisible() && !isTapped_) {
        agent_->SetIsStopped(true);
        agent_->SetUpdateRotation(false);
        isCelebrating_ = true;
        co_await engine::WaitForSeconds{kReactionDelay};
        if (auto* animator = animator_.get()) animator->Play("Celebrate", 0);
        PlayVoice();
        co_await engine::WaitForSeconds{kCheerSeconds};
    }
    // Reached off screen too, where the cheer is skipped: Celebrate may have stopped an arrival
    // that left the agent halted with its rotation off. That arrival is not resumed; the route
    // goes straight on to the next waypoint.
    isCelebrating_ = false;
    agent_->SetIsStopped(false);
    agent_->SetUpdateRotation(true);
    isLooking_ = false;
    if (arrivedAtWayPoint_)
        CheckNextWaypointAfterArrival();
    else if (auto* w = currentWaypoint_.get())
        SetAgentDestination(w);
}

void NPCWayPointManager::HandleVisibilityChanged(bool visible) {
    isVisible_ = visible;
    if (visible) onVisible_.Invoke(this);
}

engine::Transform* NPCWayPointManager::AgentTransform() const {
    auto* agent = agent_.get();
    return agent ? agent->transform() : nullptr;
}

Levels::Activities::IBackgroundCharacter* NPCWayPointManager::Character() const {
    return npc_.get();
}

void NPCWayPointManager::SetAgentDestination(NPCWaypoint* waypoint) {
    if (auto* agent = agent_.get(); agent && waypoint)
        agent->SetDestination(waypoint->transform()->position());
}

void NPCWayPointManager::PlayWayPointAnimation(NPCWaypoint* waypoint) {
    if (auto* animator = animator_.get(); animator && waypoint)
        animator->Play(NPCWaypoint::StateName(waypoint->AnimationState), 0);
}

// Plays at the waypoint, whereas PlayVoice plays at the character. A character without a
// BackgroundNPC gets the female key.
void NPCWayPointManager::PlaySound(NPCWaypoint* waypoint) {
    if (!waypoint || !waypoint->SFX) return;
    const bool male = npc_ && npc_->IsMale();
    if (male)
        waypoint->SFX->PlaySoundAtTransformAndForget(waypoint->transform());
    else
        waypoint->SFX->PlayGenderedVO(waypoint->transform(), true);
}

void NPCWayPointManager::PlayVoice() {
    auto* agent = agent_.get();
    if (!sfx_ || !agent) return;
    sfx_->PlayGenderedVO(agent->transform(), !(npc_ && npc_->IsMale()));
}

// Asks the renderer at the moment of use; isVisible_ is the last state reported through
// HandleVisibilityChanged.
bool NPCWayPointManager::RendererVisible() const {
    auto* renderer = renderer_.get();
    return renderer && renderer->isVisible();
}

}  // namespace Tamblin::Hub

ENGINE_REGISTER(Tamblin::Hub::NPCWayPointManager, engine::GameBehaviour,
                "Tamblin.Hub.NPCWayPointManager",
                t.Field("waypoints", &Tamblin::Hub::NPCWayPointManager::waypoints_)
                    .Mark<Tamblin::NotEmptyAttribute>();
                t.Field("isLooping", &Tamblin::Hub::NPCWayPointManager::isLooping_);
                t.Field("IsTappable", &Tamblin::Hub::NPCWayPointManager::isTappable_);
                t.Field("SFX", &Tamblin::Hub::NPCWayPointManager::sfx_)
                    .Mark<Tamblin::ShowIfAttribute>("IsTappable"))
