/*
 * Runs the world's web transfers from a single frame hook that calls Poll. A request enters
 * through Add or AddFailed, waits in transfers_, adding_ or failed_, and leaves when Poll finishes
 * it, when Detach drops it or when the system is destroyed. performing_ marks the span of
 * multi_perform, in which callbacks may call back into Add and Detach. Both then park their work
 * in adding_ or retired_, and Poll settles it once that call has returned.
 */
#include "engine/net/web_request_system.h"

#include "engine/loop/world.h"
#include "engine/net/web_transfer.h"

namespace engine {

namespace {

// Start of the frame, after input and before the main-thread queue drains, so work queued by a
// completion runs in the same frame.
constexpr int kHookOrder = 500;

// The header keeps the multi handle as void* so that it needs no curl include; this turns it back.
CURLM* Multi(void* m) {
    return static_cast<CURLM*>(m);
}

}  // namespace

WebRequestSystem::WebRequestSystem(World& world) {
    // May be null if libcurl cannot make the handle. Add then turns each request into a queued
    // failure, and Poll still reports those.
    multi_ = detail::Curl().multi_init();
    hook_ = world.AddPhaseHook(
        FramePhase::Input, [this] { Poll(); }, kHookOrder);
}

WebRequestSystem::~WebRequestSystem() {
    // The world is ending: what is in flight stops without completed handlers.
    auto stop = [](const OperationPtr& op) {
        WebRequest& r = *op->webRequest();
        // A request can outlive the system through its operation, so its pointer back is cleared.
        r.system_ = nullptr;
        r.result_ = WebRequest::Result::ConnectionError;
        r.error_ = "Request aborted";
    };
    for (auto& [easy, op] : transfers_) {
        // The easy handle has to leave the multi handle before its transfer is released, since
        // ~Transfer cleans the easy handle up.
        detail::Curl().multi_remove_handle(Multi(multi_), static_cast<CURL*>(easy));
        op->webRequest()->ReleaseTransfer();
        stop(op);
    }
    // These never joined the multi handle, so there is nothing to remove.
    for (auto& op : adding_) {
        op->webRequest()->ReleaseTransfer();
        stop(op);
    }
    for (auto& [op, error] : failed_) stop(op);
    if (multi_) detail::Curl().multi_cleanup(Multi(multi_));
}

void WebRequestSystem::WaitForActivity(World& world, int milliseconds) {
    if (auto* system = world.TryGetSystem<WebRequestSystem>())
        system->WaitForActivity(milliseconds);
}

void WebRequestSystem::WaitForActivity(int milliseconds) {
    // With no transfers multi_poll would just sleep out the timeout. Queued failures do not count
    // here: they need only the next Poll.
    if (transfers_.empty() || !multi_) return;
    detail::Curl().multi_poll(Multi(multi_), nullptr, 0, milliseconds, nullptr);
}

void WebRequestSystem::Add(OperationPtr op) {
    if (!multi_)
        AddFailed(std::move(op), "Cannot start the request");
    else if (performing_)
        adding_.push_back(std::move(op));  // libcurl takes no new handles inside its callbacks
    else
        AddToMulti(op);
}

void WebRequestSystem::AddToMulti(const OperationPtr& op) {
    WebRequest& r = *op->webRequest();
    CURL* easy = r.transfer_->easy;
    if (detail::Curl().multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        r.ReleaseTransfer();
        // Reported by a later Poll, not from inside the call that sent the request.
        failed_.emplace_back(op, "Cannot start the request");
        return;
    }
    transfers_.emplace(easy, op);
}

void WebRequestSystem::AddFailed(OperationPtr op, std::string error) {
    failed_.emplace_back(std::move(op), std::move(error));
}

void WebRequestSystem::Detach(WebRequest& request) {
    std::erase_if(failed_, [&](const auto& f) { return f.first->webRequest().get() == &request; });
    std::erase_if(adding_,
                  [&](const OperationPtr& op) { return op->webRequest().get() == &request; });
    if (!request.transfer_) return;
    CURL* easy = request.transfer_->easy;
    // From here on the callbacks find no request to reach, even if the transfer lives on in
    // retired_.
    request.transfer_->owner = nullptr;
    if (performing_) {
        // libcurl may still call back on this transfer in the running perform: keep it until then.
        retired_.push_back(std::shared_ptr<void>(request.transfer_.release(), [this](void* p) {
            auto* t = static_cast<WebRequest::Transfer*>(p);
            detail::Curl().multi_remove_handle(Multi(multi_), t->easy);
            delete t;
        }));
    } else {
        detail::Curl().multi_remove_handle(Multi(multi_), easy);
        request.transfer_.reset();
    }
    // The handle may be freed by now; the pointer serves only as the map key.
    transfers_.erase(easy);
}

void WebRequestSystem::Poll() {
    // Moved out first, so a failure queued while Finish runs lands in the emptied member and waits
    // for the next frame instead of growing the list being walked.
    auto failed = std::move(failed_);
    failed_.clear();
    for (auto& [op, error] : failed)
        op->webRequest()->Finish(WebRequest::Result::ConnectionError, error);
    // Nothing is left behind in adding_ here: it fills only while performing_ is set, and the same
    // Poll empties it below.
    if (transfers_.empty() || !multi_) return;

    int running = 0;
    performing_ = true;
    detail::Curl().multi_perform(Multi(multi_), &running);
    performing_ = false;
    // Runs the parked deleters, which must wait until multi_perform has returned.
    retired_.clear();
    auto adding = std::move(adding_);
    adding_.clear();
    // These handles missed this frame's multi_perform; the next Poll drives them.
    for (auto& op : adding) AddToMulti(op);

    int left = 0;
    while (CURLMsg* msg = detail::Curl().multi_info_read(Multi(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        CURLcode code = msg->data.result;  // the message is gone once its handle is removed
        auto it = transfers_.find(easy);
        if (it == transfers_.end()) continue;
        // A copy, because erasing the map entry could otherwise drop the last reference before
        // OnTransferDone runs.
        OperationPtr op = it->second;
        transfers_.erase(it);
        detail::Curl().multi_remove_handle(Multi(multi_), easy);
        // The map entry and the handle are already gone and performing_ is false, so a request
        // sent from here goes straight into the multi handle.
        op->webRequest()->OnTransferDone(code);
    }
}

}  // namespace engine
