#pragma once
// A platform's own review flow (the store's dialog, or its web page).
namespace Quillmoth::InAppReview {

class IInAppReview {
public:
    virtual ~IInAppReview() = default;
    virtual void ShowInAppReview() = 0;
};

}  // namespace Quillmoth::InAppReview
