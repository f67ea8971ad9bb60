#pragma once
// The store's in-app review flow as a stand-in. The game asks for review information, then
// launches the review dialog with it; both answers arrive on a later frame, never inside the
// call. No dialog is shown: each launch is recorded (ReviewStore::launches) for tests and the
// player, and the errors the host set are reported.
//
//     ReviewManager manager;
//     auto request = manager.RequestReviewFlow();
//     co_await request;                       // in a routine
//     if (request.Error() != ReviewErrorCode::NoError) { ... }
//     auto launch = manager.LaunchReviewFlow(request.GetResult());
//     co_await launch;
//
// A request completes on the next frame (the main-thread loop's Update pass, before Update) with
// ReviewStore::requestError() and, without an error, a fresh PlayReviewInfo. A launch completes
// ReviewStore::launchFrames() frames later (default 1) with ReviewStore::launchError(); launching
// without review information, or with information already launched once, fails with
// InvalidRequest, as the store allows one launch per request. State is per world; main thread.
#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/routines/routine.h"

namespace engine {

enum class ReviewErrorCode {
    NoError = 0,
    ErrorUnknown = 1,
    PlayStoreNotFound = 2,
    InvalidRequest = 3,
};

// The member's name ("NoError"); log lines show the code by name.
std::string_view ReviewErrorCodeName(ReviewErrorCode code);

// What a request hands to a launch. Only RequestReviewFlow makes one.
class PlayReviewInfo {
public:
    explicit PlayReviewInfo(int id) : id_(id) {}
    int id() const { return id_; }  // numbered per world from 1
    bool launched() const { return launched_; }

private:
    friend class ReviewManager;
    int id_;
    bool launched_ = false;
};

// A launch has no result of its own.
struct VoidResult {};

// The answer of a request or a launch; copies share one operation.
template <class T>
class ReviewOperation {
public:
    bool IsDone() const { return state_->done; }
    bool IsSuccessful() const { return state_->done && state_->error == ReviewErrorCode::NoError; }
    // NoError until done.
    ReviewErrorCode Error() const { return state_->error; }
    // The result once succeeded; a default one (a null info) otherwise.
    T GetResult() const { return IsSuccessful() ? state_->result : T{}; }
    // Runs when the operation completes; at once when it already has.
    void AddCompleted(std::function<void(const ReviewOperation&)> handler) const {
        if (state_->done)
            handler(*this);
        else
            state_->completed.push_back(std::move(handler));
    }

private:
    friend class ReviewManager;
    struct State {
        bool done = false;
        ReviewErrorCode error = ReviewErrorCode::NoError;
        T result{};
        std::vector<std::function<void(const ReviewOperation&)>> completed;
    };
    ReviewOperation() : state_(std::make_shared<State>()) {}
    void Complete(ReviewErrorCode error, T result) const {
        state_->error = error;
        if (error == ReviewErrorCode::NoError) state_->result = std::move(result);
        state_->done = true;
        auto handlers = std::move(state_->completed);
        for (auto& h : handlers) h(*this);
    }

    std::shared_ptr<State> state_;
};

using ReviewInfoOperation = ReviewOperation<std::shared_ptr<PlayReviewInfo>>;
using ReviewLaunchOperation = ReviewOperation<VoidResult>;

// In a routine: `co_await op;` waits until it is done.
template <class T>
WaitUntil operator co_await(const ReviewOperation<T>& op) {
    return WaitUntil([op] { return op.IsDone(); });
}

class ReviewManager {
public:
    ReviewInfoOperation RequestReviewFlow();
    ReviewLaunchOperation LaunchReviewFlow(const std::shared_ptr<PlayReviewInfo>& info);
};

// One launch, as the store saw it.
struct ReviewLaunchRecord {
    int frame = 0;   // Time::frameCount at the launch
    int infoId = 0;  // 0 without review information
    ReviewErrorCode error = ReviewErrorCode::NoError;
    bool completed = false;
};

// The host's side of the review stand-in, for the current world.
class ReviewStore {
public:
    static ReviewErrorCode requestError();
    static void SetRequestError(ReviewErrorCode code);
    static ReviewErrorCode launchError();
    static void SetLaunchError(ReviewErrorCode code);
    static int launchFrames();
    static void SetLaunchFrames(int frames);  // at least 1
    static int requestCount();
    static int launchCount();
    static std::vector<ReviewLaunchRecord> launches();
};

}  // namespace engine

template <>
struct fmt::formatter<engine::ReviewErrorCode> : fmt::formatter<std::string_view> {
    template <class Context>
    auto format(engine::ReviewErrorCode code, Context& ctx) const {
        return fmt::formatter<std::string_view>::format(engine::ReviewErrorCodeName(code), ctx);
    }
};
