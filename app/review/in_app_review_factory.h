#pragma once
// The platform's review flow. This build ships for the Android store only, so it is always the
// store's in-app review; null once that flow has run in this run.
#include "app/review/i_in_app_review.h"
#include "app/review/i_in_app_review_configuration.h"

namespace Quillmoth::InAppReview {

class InAppReviewFactory {
public:
    // The configuration is for flows that need the store entry; the Android one does not.
    static IInAppReview* Create(const IInAppReviewConfiguration* configuration);
};

}  // namespace Quillmoth::InAppReview
