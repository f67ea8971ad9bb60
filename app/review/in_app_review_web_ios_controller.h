#pragma once
// The review flow for the other mobile store: opens the store's web page for writing a review.
// Only the iOS player may construct it; nothing in this build does.
#include <string>
#include <string_view>

#include "app/review/i_in_app_review.h"
#include "app/review/i_in_app_review_configuration.h"

namespace Quillmoth::InAppReview {

class InAppReviewWebIosController : public IInAppReview {
public:
    // Our choice of the store's web address for apps. The configured app store id completes the
    // path, so it is the store's id with its "id" prefix ("id123456789").
    static constexpr std::string_view ratingUrlPrefix = "https://apps.apple.com/app/";
    static constexpr std::string_view ratingUrlSuffix = "?action=write-review";

    // Throws std::runtime_error off iOS, std::invalid_argument without a configuration.
    explicit InAppReviewWebIosController(const IInAppReviewConfiguration* configuration);

    // Hands ratingUrlPrefix + app store id + ratingUrlSuffix to the system's URL opener.
    void ShowInAppReview() override;

private:
    // Shared by the controllers of one world: the last one made sets it.
    static std::string& appStoreId();
};

}  // namespace Quillmoth::InAppReview
