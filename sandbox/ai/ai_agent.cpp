/*
 * Each update turns the chosen behaviour into at most one call from the base class to a virtual
 * steering method, which the two subclasses answer in different ways. The navigation-mesh agent
 * sets a destination, lets the engine move the figure and copies the transform's place into
 * `position` afterwards. The steered agent works the other way round: its methods add to
 * `steeringForce`, the update turns that into velocity and position, and the transform is written
 * from the result. Its `position` must therefore be taken from the transform once, in Start,
 * before the first update.
 */
#include "sandbox/ai/ai_agent.h"

#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/random/random.h"
#include "engine/scene/transform.h"

namespace Tamblin::Character::AI {

using engine::Vector3;
using Steering::AgentBounds;
using Steering::AgentObstacle;
using Steering::SteeringExtensions;

namespace {

// Compares by address and ignores null, so adding the same item twice leaves one entry and the
// list keeps its order.
template <class List, class T>
void AddOnce(List& list, T* item) {
    if (!item) return;
    if (std::none_of(list.begin(), list.end(), [&](const auto& r) { return r.get() == item; }))
        list.emplace_back(item);
}

// Erases the first match only. A null item matches an entry whose reference is empty, so it drops
// one such entry.
template <class List, class T>
void RemoveIfPresent(List& list, T* item) {
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == item; });
    if (it != list.end()) list.erase(it);
}

Vector3 OnGround(Vector3 v, float groundY) {
    v.y = groundY;
    return v;
}

}  // namespace

// --- AiAgent ---

void AiAgent::SetPosition(const Vector3& value) {
    position = OnGround(value, GroundY);
}

// Only the position is put on the ground; the velocity is taken as given, height included.
void AiAgent::ResetVelocityAndPosition(const Vector3& newVelocity, const Vector3& newPosition) {
    velocity = newVelocity;
    SetPosition(newPosition);
}

void AiAgent::AddFlockingTarget(AiAgent* agent) {
    AddOnce(flockingGroup, agent);
}
void AiAgent::RemoveFlockingTarget(AiAgent* agent) {
    RemoveIfPresent(flockingGroup, agent);
}
void AiAgent::AddFlockingTargets(const std::vector<AiAgent*>& agents) {
    for (auto* agent : agents) AddFlockingTarget(agent);
}
void AiAgent::RemoveFlockingTargets(const std::vector<AiAgent*>& agents) {
    for (auto* agent : agents) RemoveFlockingTarget(agent);
}

bool AiAgent::IsInSight(const AiAgent& other) const {
    if (Vector3::Distance(position, other.position) > InSightDistance) return false;
    // The dot product is zero or more for the whole half-space ahead, so a neighbour exactly to
    // the side still counts.
    return Vector3::Dot(velocity.normalized(), other.position - position) >= 0.0f;
}

bool AiAgent::IsTooClose(const AiAgent& other) const {
    return Vector3::Distance(position, other.position) < TooCloseDistance;
}

// A behaviour whose target is missing does nothing and leaves the velocity alone, so a steered
// agent coasts on at its last velocity.
void AiAgent::UpdateBehavior() {
    switch (Behavior) {
        case SteeringBehavior::Seek:
            if (SeekTarget) Seek(SeekTarget->position());
            break;
        case SteeringBehavior::Arrive:
            if (SeekTarget) Arrive(SeekTarget->position());
            break;
        case SteeringBehavior::Flee:
            if (FleeTarget) Flee(FleeTarget->position());
            break;
        case SteeringBehavior::Wander:
            Wander();
            break;
        case SteeringBehavior::Flock:
            Flock(flockingGroup);
            break;
        case SteeringBehavior::FollowPath:
            FollowPath(Path);
            break;
        case SteeringBehavior::None:
            // This stops a steered agent. For a NavmeshAiAgent it clears only the field; the
            // engine's agent is halted by Teardown.
            velocity = Vector3::zero();
            break;
    }
}

void AiAgent::FollowPath(const std::vector<engine::Ref<engine::Transform>>& path) {
    if (path.empty()) return;
    const int count = static_cast<int>(path.size());
    // `pathIndex` is a public field and Path can be replaced by a shorter one, so the index is
    // brought into range before it is used.
    pathIndex = std::clamp(pathIndex, 0, count - 1);
    auto* current = path[pathIndex].get();
    if (!current) return;
    const Vector3 point = current->position();
    // The distance counts height as well. The index moves on here while `point` stays the waypoint
    // just reached, so the next waypoint is steered to from the following call.
    if (Vector3::Distance(position, point) < PathThreshold) {
        if (pathIndex < count - 1)
            ++pathIndex;
        else if (LoopPath)
            pathIndex = 0;
    }
    // Arrive is kept for the end of a path that does not loop: with three waypoints, index 2 makes
    // 2 < 2 false. A looping path has no end to slow down for and uses Seek throughout.
    if (pathIndex < count - 1 || LoopPath)
        Seek(point);
    else
        Arrive(point);
}

// --- NavmeshAiAgent ---

bool NavmeshAiAgent::HasAgent() {
    if (agent) return true;
    if (!reportedNoAgent_)
        engine::Debug::LogError("NavmeshAiAgent on '" + name() +
                                "' has no navigation-mesh agent; it cannot walk");
    reportedNoAgent_ = true;
    return false;
}

// Lifts the stop that Teardown leaves on the agent; enabling alone would not undo it.
void NavmeshAiAgent::Setup() {
    if (!HasAgent()) return;
    agent->SetEnabled(true);
    agent->SetIsStopped(false);
}

void NavmeshAiAgent::Teardown() {
    if (!agent) return;
    // Velocity and stop are set only while the agent is enabled, hence before it is disabled. A
    // second Teardown skips both.
    if (agent->enabled()) {
        agent->SetVelocity(Vector3::zero());
        agent->SetIsStopped(true);
    }
    agent->SetEnabled(false);
}

void NavmeshAiAgent::UpdateBehavior() {
    AiAgent::UpdateBehavior();
    // Read after the behaviour has run, so sight, path and flee distances in the next call use the
    // place stored here. It is a plain copy that keeps the mesh's height instead of GroundY.
    position = transform()->position();
}

void NavmeshAiAgent::Seek(const Vector3& target) {
    if (!HasAgent()) return;
    // Seek and Arrive share one engine agent, so each sets the braking flag it needs: off to pass
    // through the target, on to slow down at it.
    agent->SetAutoBraking(false);
    agent->SetDestination(target);
}

void NavmeshAiAgent::Arrive(const Vector3& target) {
    if (!HasAgent()) return;
    agent->SetDestination(target);
    agent->SetAutoBraking(true);
}

// Beyond FleeDistance there is nothing to flee and the figure strolls. Within it, a figure at x =
// 3 with a threat at x = 1 heads for 3 * 2 - 1 = 5, as far on the other side as the threat is on
// this one.
void NavmeshAiAgent::Flee(const Vector3& target) {
    if (Vector3::Distance(position, target) > FleeDistance) {
        Wander();
        return;
    }
    // Away from the threat: its point mirrored through the figure.
    Seek(transform()->position() * 2.0f - target);
}

void NavmeshAiAgent::Wander() {
    elapsedWanderFocusTime += engine::Time::deltaTime();
    const Vector3 own = transform()->position();
    // A new goal is due once the old one is within 0.1 or the timer has run out, so a goal that
    // cannot be reached is given up in time.
    if (Vector3::Distance(own, wanderTarget) > 0.1f && elapsedWanderFocusTime < wanderFocusTimer)
        return;
    const Vector3 candidate = own + engine::Random::insideUnitSphere() * 5.0f;
    // No mesh near the candidate: the current destination stands.
    if (auto hit = engine::NavMesh::SamplePosition(candidate, 5.0f, engine::NavMesh::AllAreas)) {
        wanderTarget = hit->position;
        if (HasAgent()) agent->SetDestination(wanderTarget);
    }
    // The timer restarts even when no mesh was found, so a failed search is not repeated every
    // frame while the figure is still away from its goal.
    elapsedWanderFocusTime = 0.0f;
    wanderFocusTimer = engine::Random::Range(0.0f, 3.0f);
}

// Heads for the mean position of the mates in sight and strolls when there are none. The cast
// drops empty references and agents that are not steered ones.
void NavmeshAiAgent::Flock(const std::vector<engine::Ref<AiAgent>>& agents) {
    Vector3 sum;
    int count = 0;
    for (const auto& ref : agents) {
        auto* mate = dynamic_cast<SteeredAiAgent*>(ref.get());
        if (!mate || mate == static_cast<AiAgent*>(this) || !IsInSight(*mate)) continue;
        if (IsTooClose(*mate)) Flee(mate->position);
        sum += mate->position;
        ++count;
    }
    if (count == 0)
        Wander();
    else
        Seek(sum / static_cast<float>(count));
}

// --- SteeredAiAgent ---

void SteeredAiAgent::Start() {
    // From here on `position` leads and the transform follows. Moving the transform directly is
    // overwritten by the next update; use SetPosition or ResetVelocityAndPosition to place the
    // agent.
    SetPosition(transform()->position());
}

Vector3 SteeredAiAgent::DirectionTo(const Vector3& target) const {
    // The target's height is ignored and the vertical part leads back to the ground. From the
    // origin with GroundY 0, a target at (3, 9, 4) gives (0.6, 0, 0.8).
    return Vector3(target.x - position.x, GroundY - position.y, target.z - position.z).normalized();
}

void SteeredAiAgent::UpdateBehavior() {
    const float dt = engine::Time::deltaTime();
    AiAgent::UpdateBehavior();
    // Must follow the behaviour and precede the truncation, so that steering and avoidance share
    // one MaxSteeringForce.
    Avoid();
    SteeringUtils::TruncateVector(steeringForce, MaxSteeringForce);
    // No frame time here: a force of 5 with the default Mass of 5 changes the velocity by 1 per
    // call at any frame rate. Mass must not be zero.
    velocity += steeringForce / Mass;
    // Cleared only after use, since the steering methods add to it. A Seek called between updates
    // therefore counts in the next one.
    steeringForce = Vector3::zero();
    SteeringUtils::TruncateVector(velocity, MaxSpeed);
    position += velocity * dt;
    // Runs between the move and the write to the transform, so a correction to `position` shows in
    // the same frame.
    if (!ignoreBounds_)
        Steering::KeepInBounds(Bounds.get(), EdgeBehavior, position, velocity, reportedNoBounds_,
                               "SteeredAiAgent on '" + name() + "'");
    transform()->SetPosition(position);
    // A nearly still agent has no usable direction to look in and keeps its rotation. With the
    // default TurnSpeed of 5 and a frame of 0.02 s, the figure turns a tenth of the remaining way.
    if (velocity.sqrMagnitude() >= Steering::kMovingSqrMagnitude)
        transform()->SetRotation(engine::Quaternion::Slerp(
            transform()->rotation(), engine::Quaternion::LookRotation(velocity), dt * TurnSpeed));
}

void SteeredAiAgent::Seek(const Vector3& target) {
    // Adds the wanted velocity minus the present one: at MaxSpeed 5, an agent already moving at 2
    // straight towards the target gets 3 more, and one at full speed gets nothing.
    steeringForce += DirectionTo(target) * MaxSpeed - velocity;
}

void SteeredAiAgent::Arrive(const Vector3& target) {
    const float distance = Vector3::Distance(position, OnGround(target, GroundY));
    float speed = MaxSpeed;
    // Inside the threshold the wanted speed falls in proportion: at distance 1 with threshold 2
    // and MaxSpeed 5 it is 2.5. At the target it is 0, leaving only the braking term.
    if (distance <= ArrivalThreshold) speed = distance * MaxSpeed / ArrivalThreshold;
    steeringForce += DirectionTo(target) * speed - velocity;
}

void SteeredAiAgent::Flee(const Vector3& target) {
    if (Vector3::Distance(position, OnGround(target, GroundY)) > FleeDistance) {
        Wander();
        return;
    }
    // The force Seek would add, with its sign turned: an agent at rest is pushed away at MaxSpeed.
    steeringForce -= DirectionTo(target) * MaxSpeed - velocity;
}

void SteeredAiAgent::Wander() {
    const Vector3 heading = velocity.normalized();
    Vector3 displacement(WanderRadius, 0.0f, 0.0f);
    SteeringUtils::SetVectorAngle(displacement, wanderAngle);
    steeringForce += displacement + heading * WanderDistance;
    // The new angle serves the next call. With the default WanderRange of 5, a random value of 0
    // turns it by -2.5, 0.5 leaves it and 1 turns it by 2.5, in radians.
    wanderAngle += engine::Random::value() * WanderRange - WanderRange / 2.0f;
}

void SteeredAiAgent::Flock(const std::vector<engine::Ref<AiAgent>>& agents) {
    Vector3 velocitySum = velocity;
    Vector3 positionSum;
    int count = 0;
    for (const auto& ref : agents) {
        auto* mate = dynamic_cast<SteeredAiAgent*>(ref.get());
        if (!mate || mate == this || !IsInSight(*mate)) continue;
        // A mate that is too close adds its own push and still counts in the sums below. Keep
        // TooCloseDistance below FleeDistance, or Flee answers a mate between the two with a
        // Wander force instead of a push.
        if (IsTooClose(*mate)) Flee(mate->position);
        velocitySum += mate->velocity;
        positionSum += mate->position;
        ++count;
    }
    if (count == 0) {
        Wander();
        return;
    }
    Seek(positionSum / static_cast<float>(count));
    steeringForce += velocitySum / static_cast<float>(count) - velocity;
}

void SteeredAiAgent::AddObstacle(AgentObstacle* obstacle) {
    AddOnce(obstacles, obstacle);
}
void SteeredAiAgent::RemoveObstacle(AgentObstacle* obstacle) {
    RemoveIfPresent(obstacles, obstacle);
}
void SteeredAiAgent::AddObstacles(const std::vector<AgentObstacle*>& list) {
    for (auto* obstacle : list) AddObstacle(obstacle);
}
void SteeredAiAgent::RemoveObstacles(const std::vector<AgentObstacle*>& list) {
    for (auto* obstacle : list) RemoveObstacle(obstacle);
}

AgentObstacle* SteeredAiAgent::GetNearestObstacle() const {
    AgentObstacle* nearest = nullptr;
    float best = 0.0f;
    const Vector3 own = OnGround(position, GroundY);
    for (const auto& ref : obstacles) {
        auto* obstacle = ref.get();
        if (!obstacle) continue;
        // Squared lengths sort in the same order as lengths, so no square root is needed.
        const float d = (OnGround(obstacle->transform()->position(), GroundY) - own).sqrMagnitude();
        if (!nearest || d < best) {
            nearest = obstacle;
            best = d;
        }
    }
    return nearest;
}

// Looks at the nearest obstacle only: if that one is behind or off the course, a farther one in
// the way is not considered this frame.
void SteeredAiAgent::Avoid() {
    auto* obstacle = GetNearestObstacle();
    if (!obstacle) return;
    const Vector3 heading = velocity.normalized();
    const Vector3 to =
        OnGround(obstacle->transform()->position(), GroundY) - OnGround(position, GroundY);
    // How far along the course the obstacle lies. A still agent has a zero heading, so this is 0
    // and it gets no push.
    const float proj = Vector3::Dot(heading, to);
    if (proj <= 0.0f) return;  // behind
    const Vector3 ahead = heading * proj;
    // `ahead` is the point of the course closest to the obstacle. With heading +x, an obstacle at
    // (3, 0, 1) and Radius 1, the gap is 1, less than 1 + 1.5, so the agent must turn aside.
    if (Vector3::Distance(ahead, to) >= obstacle->Radius() + AvoidBuffer) return;  // missed
    const float reach = (heading * AvoidDistance).sqrMagnitude();
    // Going on with the default AvoidDistance of 4, 9 is below 16 and the push is scaled by 1 -
    // 9/16 = 0.4375. An AvoidDistance of 0 makes `reach` 0 and leaves here, so the division below
    // never meets zero.
    if (ahead.sqrMagnitude() >= reach) return;  // too far ahead
    const int side = SteeringExtensions::Sign(to, velocity);
    Vector3 avoid = heading * MaxSpeed;
    // A side of 1 or -1 sets the push a quarter turn from the heading, so it bends the course
    // instead of braking it.
    SteeringUtils::SetVectorAngle(
        avoid, SteeringExtensions::Angle(avoid) + side * engine::Mathf::PI / 2.0f);
    // The nearer the obstacle, the stronger the push.
    steeringForce += avoid * (1.0f - ahead.sqrMagnitude() / reach);
}

// Run-time state such as `pathIndex`, `velocity` and `position` is registered beside the settings,
// while private flags such as `ignoreBounds_` are not. The subclasses name AiAgent as their parent
// and list only their own fields, so a new shared field belongs here.
ENGINE_REGISTER(AiAgent, engine::GameBehaviour, "Tamblin.Character.AI.AiAgent",
                t.Field("MaxSpeed", &AiAgent::MaxSpeed);
                t.Field("GroundY", &AiAgent::GroundY);
                t.Field("stoppingDistance", &AiAgent::stoppingDistance);
                t.Field("Behavior", &AiAgent::Behavior);
                t.Field("SeekTarget", &AiAgent::SeekTarget);
                t.Field("FleeDistance", &AiAgent::FleeDistance);
                t.Field("FleeTarget", &AiAgent::FleeTarget);
                t.Field("InSightDistance", &AiAgent::InSightDistance);
                t.Field("TooCloseDistance", &AiAgent::TooCloseDistance);
                t.Field("flockingGroup", &AiAgent::flockingGroup); t.Field("Path", &AiAgent::Path);
                t.Field("PathThreshold", &AiAgent::PathThreshold);
                t.Field("LoopPath", &AiAgent::LoopPath); t.Field("pathIndex", &AiAgent::pathIndex);
                t.Field("velocity", &AiAgent::velocity); t.Field("position", &AiAgent::position))
ENGINE_REGISTER(NavmeshAiAgent, AiAgent, "Tamblin.Character.AI.NavmeshAiAgent",
                t.Field("agent", &NavmeshAiAgent::agent);
                t.Field("elapsedWanderFocusTime", &NavmeshAiAgent::elapsedWanderFocusTime);
                t.Field("wanderFocusTimer", &NavmeshAiAgent::wanderFocusTimer);
                t.Field("wanderTarget", &NavmeshAiAgent::wanderTarget))
ENGINE_REGISTER(SteeredAiAgent, AiAgent, "Tamblin.Character.AI.SteeredAiAgent",
                t.Field("Bounds", &SteeredAiAgent::Bounds);
                t.Field("EdgeBehavior", &SteeredAiAgent::EdgeBehavior);
                t.Field("Mass", &SteeredAiAgent::Mass);
                t.Field("TurnSpeed", &SteeredAiAgent::TurnSpeed);
                t.Field("obstacles", &SteeredAiAgent::obstacles);
                t.Field("MaxSteeringForce", &SteeredAiAgent::MaxSteeringForce);
                t.Field("AvoidDistance", &SteeredAiAgent::AvoidDistance);
                t.Field("AvoidBuffer", &SteeredAiAgent::AvoidBuffer);
                t.Field("ArrivalThreshold", &SteeredAiAgent::ArrivalThreshold);
                t.Field("WanderDistance", &SteeredAiAgent::WanderDistance);
                t.Field("WanderRadius", &SteeredAiAgent::WanderRadius);
                t.Field("WanderRange", &SteeredAiAgent::WanderRange);
                t.Field("steeringForce", &SteeredAiAgent::steeringForce);
                t.Field("wanderAngle", &SteeredAiAgent::wanderAngle))

}  // namespace Tamblin::Character::AI
