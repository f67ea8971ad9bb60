#pragma once
// What a review flow needs to know of the app's store entry.
#include <string>

namespace Quillmoth::InAppReview {

class IInAppReviewConfiguration {
public:
    virtual ~IInAppReviewConfiguration() = default;
    virtual std::string AppStoreId() const = 0;
    virtual void SetAppStoreId(std::string appStoreId) = 0;
};

}  // namespace Quillmoth::InAppReview
