#include "app/review/in_app_review_web_ios_controller.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/application.h"

namespace Quillmoth::InAppReview {

InAppReviewWebIosController::InAppReviewWebIosController(const IInAppReviewConfiguration* configuration) {
    if (engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer)
        throw std::runtime_error("Invalid platform: InAppReviewWebIosController is only supported on iOS platform");
    if (!configuration) throw std::invalid_argument("InAppReviewWebIosController needs a configuration");
    appStoreId = configuration->AppStoreId();
}

void InAppReviewWebIosController::ShowInAppReview() {
    engine::Application::OpenURL(fmt::format("{0}{1}{2}", ratingUrlPrefix, appStoreId, ratingUrlSuffix));
}

}  // namespace Quillmoth::InAppReview
