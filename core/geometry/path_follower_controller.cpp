/*
 * Each update advances progress by the frame's share of the duration, settles what happens at
 * either end, and only then places the follower through the virtual setters. SetProgress enters
 * the same placement step directly, without moving time on.
 */
#include "core/geometry/path_follower_controller.h"

#include "engine/content/field_codec.h"
#include "engine/loop/time.h"

namespace engine {
// Gives the mode its text names; a specialization must be declared before its first use, so it
// stands ahead of the registration below.
template <>
struct EnumNames<Tamblin::Paths::PathFollowMode> {
    static const std::vector<std::pair<Tamblin::Paths::PathFollowMode, const char*>>& Get() {
        using M = Tamblin::Paths::PathFollowMode;
        static const std::vector<std::pair<M, const char*>> names = {
            {M::Once, "Once"}, {M::Loop, "Loop"}, {M::PingPong, "PingPong"}};
        return names;
    }
};
}  // namespace engine

namespace Tamblin::Paths {

void PathFollowerController::Update() {
    if (!doFollowPath) return;
    float direction = isMovingForward ? 1.0f : -1.0f;
    // With a duration of 4, a frame of 0.1 seconds moves progress by 0.025.
    progress += direction * (engine::Time::deltaTime() / duration);
    // Strict, so landing exactly on 1 raises nothing until the next step goes beyond it.
    if (progress > 1) {
        switch (mode) {
            case PathFollowMode::PingPong:
                isMovingForward = false;
                progress = 1;
                break;
            case PathFollowMode::Loop:
                progress = 0;
                break;  // the overshoot is dropped
            case PathFollowMode::Once:
                progress = 1;
                break;
        }
        OnPathEnd();
    }
    if (progress < 0) {
        // Here the overshoot is reflected rather than dropped: -0.02 becomes 0.02 and travel turns
        // forward, whatever the mode.
        progress = -progress;
        isMovingForward = true;
        OnPathEnd();
    }
    // The direction of this step, from before any turn at an end.
    UpdatePositionByProgress(direction);
}

void PathFollowerController::SetProgress(float value) {
    // The value is stored as given, neither clamped nor wrapped, and the direction is left alone.
    progress = value;
    UpdatePositionByProgress(isMovingForward ? 1.0f : -1.0f);
    // Reaching 1 counts here, unlike in Update, but only while moving forward; setting 1 on a
    // backward run raises nothing. The follower is already placed when OnPathEnd runs, whereas
    // Update raises it before placing.
    if ((progress >= 1 && isMovingForward) || (progress <= 0 && !isMovingForward)) OnPathEnd();
}

void PathFollowerController::UpdatePositionByProgress(float direction) {
    engine::Vector3 point = path->GetPoint(progress);
    // The look target is one direction vector beyond the new point, on the side of travel, so a
    // backward run faces backward along the path. Rotation must come before SetPosition to keep
    // the viewpoint that SetRotation expects.
    if (rotateToPath) SetRotation(point + path->GetDirection(progress) * direction);
    SetPosition(point);
}

void PathFollowerController::SetPosition(const engine::Vector3& position) {
    pathFollower->SetPosition(position);
}

void PathFollowerController::SetRotation(const engine::Vector3& lookTarget) {
    pathFollower->LookAt(lookTarget, engine::Vector3::up());
}

}  // namespace Tamblin::Paths

ENGINE_REGISTER(Tamblin::Paths::PathFollowerController, engine::GameBehaviour,
                "Tamblin.Paths.PathFollowerController",
                using C = Tamblin::Paths::PathFollowerController;
                t.Field("mode", &C::mode); t.Field("pathFollower", &C::pathFollower);
                t.Field("path", &C::path); t.Field("duration", &C::duration);
                t.Field("rotateToPath", &C::rotateToPath);
                t.Field("doFollowPath", &C::doFollowPath); t.Field("progress", &C::progress);
                t.Field("isMovingForward", &C::isMovingForward))
