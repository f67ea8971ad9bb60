/*
 * Runs a bird's escape and return as a chain of timed steps. Fly serves both directions, and its
 * completion callback decides what follows: a fly-out schedules the fly-in, and a fly-in ends the
 * chain. currentPath_ carries the choice of path from one step to the next.
 */
#include "levels/fun/bird_incidental.h"

#include "core/extensions/tamblin_utils.h"
#include "core/extensions/transform_extensions.h"
#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/core/errors.h"
#include "engine/random/random.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_path.h"

namespace Tamblin::Interaction::Objects::Performers {

// Wait between the startle trigger and take-off.
constexpr float kStartleSeconds = 1;

void BirdIncidental::Start() {
    if (birdFollowPaths.empty())
        throw engine::InvalidOperationException(
            "BirdIncidental has no paths to follow. scene path: " +
            Core::Engine::Extensions::ComponentExtensions::GetHierarchyPath(this));
    // The first fly-out takes the first path; a random pick comes only before a return.
    currentPath_ = 0;
}

void BirdIncidental::PerformInteraction() {
    // The coroutine indexes the list unchecked, so a bird without paths must ignore the tap here.
    if (birdFollowPaths.empty()) return;
    StartCoroutine(StartleAndFlyOut());
}

engine::Routine BirdIncidental::StartleAndFlyOut() {
    // Locked ahead of the wait, so the controller refuses taps during the startle and the flight
    // out.
    LockIncidentalFun();
    if (_animator) _animator->SetTrigger("startle");
    co_await engine::WaitForSeconds{kStartleSeconds};
    Fly(birdFollowPaths[currentPath_].flyoutPath, true);
}

void BirdIncidental::Fly(const std::vector<engine::Ref<engine::Transform>>& points, bool isFlyOut) {
    if (_animator) _animator->SetBool("fly", true);
    std::vector<engine::Vector3> waypoints;
    waypoints.reserve(points.size());
    // Positions are copied here, so moving a point during the flight does not bend the path. Empty
    // entries are skipped.
    for (const auto& point : points)
        if (point) waypoints.push_back(point->position());
    engine::PathOptions options;
    // A Catmull-Rom curve runs through its waypoints rather than merely near them.
    options.type = engine::PathType::CatmullRom;
    options.mode = engine::PathMode::Full3D;
    options.resolution = 10;
    // The callback runs long after this call returns, so it holds a reference it can test instead
    // of a bare pointer.
    auto self = engine::Ref<BirdIncidental>(this);
    engine::TweenPath(transform(), std::move(waypoints), flyDuration, options)
        ->SetEase(engine::Ease::OutQuad)
        ->OnComplete([self, isFlyOut] {
            if (self) self->OnFlightCompleted(isFlyOut);
        });
}

void BirdIncidental::OnFlightCompleted(bool wasFlyOut) {
    if (_animator) _animator->SetBool("fly", false);
    UnlockIncidentalFun();
    // Without this return a finished fly-in would schedule another one.
    if (!wasFlyOut) return;
    // Chosen before the wait and kept after it: if 2 comes up, the bird returns by the flyinPath
    // of entry 2 and its next startle uses the flyoutPath of entry 2.
    currentPath_ = static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(birdFollowPaths.size())));
    StartCoroutine(Tamblin::Utils::DoAfter(
        resetTime, [this] { Fly(birdFollowPaths[currentPath_].flyinPath, false); }));
}

void BirdIncidental::SetAnimator(engine::Animator* animator) {
    _animator = animator;
}

ENGINE_REGISTER(BirdIncidental::birdTransform, void,
                "Tamblin.Interaction.Objects.Performers.BirdIncidental.birdTransform",
                t.Field("flyinPath", &BirdIncidental::birdTransform::flyinPath);
                t.Field("flyoutPath", &BirdIncidental::birdTransform::flyoutPath))
ENGINE_REGISTER(BirdIncidental, BaseIncidentalFun,
                "Tamblin.Interaction.Objects.Performers.BirdIncidental",
                t.Field("_animator", &BirdIncidental::_animator);
                t.Field("birdFollowPaths", &BirdIncidental::birdFollowPaths);
                t.Field("resetTime", &BirdIncidental::resetTime);
                t.Field("flyDuration", &BirdIncidental::flyDuration))

}  // namespace Tamblin::Interaction::Objects::Performers
