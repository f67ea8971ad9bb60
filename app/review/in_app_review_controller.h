#pragma once
// The main menu's handle on the review prompt: the menu asks for a prompt each time it starts;
// leaving the menu before the prompt's frame cancels it.
#include <cstdint>
#include <memory>

#include "app/review/i_in_app_review_service.h"
#include "engine/scene/component.h"

namespace Tamblin::InAppReview {

class InAppReviewController : public engine::GameBehaviour {
    ENGINE_OBJECT(InAppReviewController, engine::GameBehaviour)
public:
    void ShowInAppReview();

protected:
    // Takes the registered service, registering the app-wide one when there is none.
    void Awake() override;
    void OnDestroy() override;

private:
    // Null without a service, or once a service that is an engine object was destroyed.
    Quillmoth::InAppReview::IInAppReviewService* Service() const;

    Quillmoth::InAppReview::IInAppReviewService* service = nullptr;
    std::shared_ptr<engine::ObjectLife> serviceLife_;  // set when the service is an engine object
    std::uint32_t inAppReviewRequestID = 0;
};

}  // namespace Tamblin::InAppReview
