/*
 * Joins the configured app store id with the fixed prefix and suffix and gives the result to the
 * system's URL opener. The constructor checks the platform, then the configuration, and writes the
 * id only when both pass, so a failed construction leaves the earlier id in place. The id lives in
 * the world, not in the object.
 */
#include "app/review/in_app_review_web_ios_controller.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/app/application.h"
#include "engine/loop/world.h"

namespace Quillmoth::InAppReview {

namespace {
struct StoreId {
    explicit StoreId(engine::World&) {}
    std::string appStoreId;
};
}  // namespace

std::string& InAppReviewWebIosController::appStoreId() {
    return engine::World::Current().GetSystem<StoreId>().appStoreId;
}

InAppReviewWebIosController::InAppReviewWebIosController(
    const IInAppReviewConfiguration* configuration) {
    if (engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer)
        throw std::runtime_error(
            "Invalid platform: InAppReviewWebIosController is only supported on iOS platform");
    if (!configuration)
        throw std::invalid_argument("InAppReviewWebIosController needs a configuration");
    appStoreId() = configuration->AppStoreId();
}

void InAppReviewWebIosController::ShowInAppReview() {
    engine::Application::OpenURL(
        fmt::format("{0}{1}{2}", ratingUrlPrefix, appStoreId(), ratingUrlSuffix));
}

}  // namespace Quillmoth::InAppReview
