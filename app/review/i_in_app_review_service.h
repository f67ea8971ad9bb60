#pragma once
// The app-wide review prompt as callers see it: ask for a prompt, cancel a pending one.
#include <cstdint>
#include <functional>

namespace Quillmoth::InAppReview {

class IInAppReviewService {
public:
    virtual ~IInAppReviewService() = default;
    // The id of the pending prompt; 0 when no prompt is due. The callback (may be empty) runs
    // once the prompt has been shown.
    virtual std::uint32_t ShowInAppReview(std::function<void()> callback) = 0;
    virtual void CancelInAppReview(std::uint32_t id) = 0;
};

}  // namespace Quillmoth::InAppReview
