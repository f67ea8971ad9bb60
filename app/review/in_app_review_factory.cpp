/*
 * Hands out the run's one InAppReviewGoogleController as the review flow, made on first demand;
 * the configuration is ignored.
 */
#include "app/review/in_app_review_factory.h"

#include "app/review/in_app_review_google_controller.h"

namespace Quillmoth::InAppReview {

IInAppReview* InAppReviewFactory::Create(const IInAppReviewConfiguration* /*configuration*/) {
    return InAppReviewGoogleController::Instance<InAppReviewGoogleController>();
}

}  // namespace Quillmoth::InAppReview
