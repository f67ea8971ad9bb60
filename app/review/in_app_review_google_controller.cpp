/*
 * Runs the store's review as one coroutine: request the review information, await it, launch the
 * dialog with the result, await that, then destroy the scene object. The quit flag and the
 * instance sit in the world's RunState, and both DestroySelf and OnDestroy set the flag, so
 * Instance() yields null afterwards however the controller ended.
 */
#include "app/review/in_app_review_google_controller.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

#include "engine/log/log.h"

namespace Quillmoth::InAppReview {

ENGINE_REGISTER(InAppReviewGoogleController, engine::GameBehaviour,
                "Quillmoth.InAppReview.InAppReviewGoogleController")

InAppReviewGoogleController::RunState& InAppReviewGoogleController::State() {
    return engine::World::Current().GetSystem<RunState>();
}

// Re-entrant: a subtype's Awake, run under the lock, may ask for the instance again.
std::recursive_mutex& InAppReviewGoogleController::InitLock() {
    static std::recursive_mutex lock;
    return lock;
}

// Throws and catches the logic_error first because std::throw_with_nested wraps the exception
// being handled; a caller can reach the reason with std::rethrow_if_nested.
void InAppReviewGoogleController::ThrowOtherSubtypeExists() {
    try {
        throw std::logic_error(
            "Only 1 instance of 1 subtype of InAppReviewGoogleController can exist.");
    } catch (const std::logic_error&) {
        std::throw_with_nested(std::runtime_error("FATAL: An internal error occurred"));
    }
}

void InAppReviewGoogleController::ShowInAppReview() {
    StartCoroutine(ReviewFlow());
}

engine::Routine InAppReviewGoogleController::ReviewFlow() {
    // Held in a member, not a local, so it lives as long as the controller.
    reviewManager = std::make_unique<engine::ReviewManager>();
    auto request = reviewManager->RequestReviewFlow();
    co_await request;
    if (request.Error() != engine::ReviewErrorCode::NoError) {
        engine::Debug::LogError(fmt::format("InAppReview: {0}", request.Error()));
        DestroySelf();
        co_return;
    }
    auto launch = reviewManager->LaunchReviewFlow(request.GetResult());
    co_await launch;
    if (launch.Error() != engine::ReviewErrorCode::NoError)
        engine::Debug::LogError(fmt::format("InAppReview: {0}", launch.Error()));
    else
        engine::Debug::Log("InAppReview: flow completed");
    DestroySelf();
}

void InAppReviewGoogleController::DestroySelf() {
    // Set before Destroy, so Instance() stops handing out this object even if it is torn down
    // later.
    State().quit = true;
    engine::Object::Destroy(sceneObject());
}

void InAppReviewGoogleController::OnDestroy() {
    // Covers destruction from outside DestroySelf. Without a current world there is no run left to
    // flag.
    if (engine::World* world = engine::World::TryCurrent())
        world->GetSystem<RunState>().quit = true;
}

}  // namespace Quillmoth::InAppReview
