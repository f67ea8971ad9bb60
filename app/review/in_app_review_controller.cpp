/*
 * Connects a scene object to the app-wide review service, registering InAppReview as that service
 * when there is none yet. Awake looks the service up once; later calls go through Service(), which
 * checks that it still exists. The id of the last request is kept so that destroying the
 * controller cancels a prompt still waiting.
 */
#include "app/review/in_app_review_controller.h"

#include "app/review/in_app_review.h"
#include "core/services/service_container.h"

namespace Tamblin::InAppReview {

using Quillmoth::Core::ServiceContainer;
using Quillmoth::InAppReview::IInAppReviewService;

void InAppReviewController::Awake() {
    // Nothing registers the review service before the first menu: registering it is this
    // controller's part, so finding none is no fault to warn about.
    service = ServiceContainer::TryGetService<IInAppReviewService>();
    if (!service) {
        ServiceContainer::AddService<IInAppReviewService>(InAppReview::Instance());
        service = ServiceContainer::GetService<IInAppReviewService>();
    }
    // A service that is no engine object leaves serviceLife_ unset, and Service() then returns the
    // pointer unchecked.
    if (auto* object = dynamic_cast<engine::Object*>(service)) serviceLife_ = object->life();
}

IInAppReviewService* InAppReviewController::Service() const {
    // The life record tells of the service's destruction without touching the raw pointer, which
    // would dangle by then.
    if (serviceLife_ && !serviceLife_->object) return nullptr;
    return service;
}

void InAppReviewController::ShowInAppReview() {
    if (auto* s = Service()) inAppReviewRequestID = s->ShowInAppReview({});
}

void InAppReviewController::OnDestroy() {
    // Once the prompt has been shown its id is no longer in the service's map, so this cancel
    // changes nothing.
    if (auto* s = Service()) s->CancelInAppReview(inAppReviewRequestID);
}

}  // namespace Tamblin::InAppReview

ENGINE_REGISTER(Tamblin::InAppReview::InAppReviewController, engine::GameBehaviour,
                "Tamblin.InAppReview.InAppReviewController",
                t.Method("ShowInAppReview",
                         &Tamblin::InAppReview::InAppReviewController::ShowInAppReview))
