/*
 * Plays out a review flow inside the current world: the results come from error codes set through
 * ReviewStore, and no outside service is contacted. A request yields an info and a launch uses it
 * up; both return an operation that completes on a later Update pass. Launches are recorded as
 * they start, rejected ones included, and can be read back through ReviewStore.
 */
#include "engine/store/review_manager.h"

#include <algorithm>

#include "engine/loop/world.h"
#include "engine/threading/main_thread_loop.h"

namespace engine {

namespace {

struct ReviewStoreState {
    explicit ReviewStoreState(World&) {}
    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    int launchFrames = 1;
    int requests = 0;
    // Starts at 1, so an id of 0 in a launch record means no info was given.
    int nextInfoId = 1;
    std::vector<ReviewLaunchRecord> launches;
};

ReviewStoreState& Store() {
    return World::Current().GetSystem<ReviewStoreState>();
}

// Calls `complete` on the Update pass `frames` frames from now.
void AfterFrames(int frames, std::function<void()> complete) {
    // With 3 frames, two passes count down to 2 and 1, and the third reaches 0 and completes.
    auto remaining = std::make_shared<int>(frames);
    MainThreadLoop::Current().AddPoller(LoopTiming::Update, [remaining, complete] {
        if (--*remaining > 0) return false;
        complete();
        return true;
    });
}

}  // namespace

std::string_view ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::ErrorUnknown:
            return "ErrorUnknown";
        case ReviewErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
        case ReviewErrorCode::InvalidRequest:
            return "InvalidRequest";
    }
    return "ErrorUnknown";
}

ReviewInfoOperation ReviewManager::RequestReviewFlow() {
    auto& store = Store();
    ++store.requests;
    ReviewInfoOperation op;
    const ReviewErrorCode error = store.requestError;
    auto info = error == ReviewErrorCode::NoError
                    ? std::make_shared<PlayReviewInfo>(store.nextInfoId++)
                    : nullptr;
    AfterFrames(1, [op, error, info] { op.Complete(error, info); });
    return op;
}

ReviewLaunchOperation ReviewManager::LaunchReviewFlow(const std::shared_ptr<PlayReviewInfo>& info) {
    auto& store = Store();
    ReviewErrorCode error = store.launchError;
    // An info is good for one launch, even one that fails with the set error; a second try is an
    // InvalidRequest, which overrides that error.
    if (!info || info->launched_) error = ReviewErrorCode::InvalidRequest;
    if (info) info->launched_ = true;
    // An index, since the list may move its records as it grows; records are not removed, so it
    // stays valid.
    const std::size_t index = store.launches.size();
    store.launches.push_back(
        {World::Current().clock().frameCount, info ? info->id() : 0, error, false});
    ReviewLaunchOperation op;
    World* world = &World::Current();
    AfterFrames(store.launchFrames, [op, error, index, world] {
        // Rejected launches wait just as long, so `completed` tells that the wait is over and
        // `error` how it ended.
        if (auto* s = world->TryGetSystem<ReviewStoreState>()) s->launches[index].completed = true;
        op.Complete(error, VoidResult{});
    });
    return op;
}

ReviewErrorCode ReviewStore::requestError() {
    return Store().requestError;
}
void ReviewStore::SetRequestError(ReviewErrorCode code) {
    Store().requestError = code;
}
ReviewErrorCode ReviewStore::launchError() {
    return Store().launchError;
}
void ReviewStore::SetLaunchError(ReviewErrorCode code) {
    Store().launchError = code;
}
int ReviewStore::launchFrames() {
    return Store().launchFrames;
}
void ReviewStore::SetLaunchFrames(int frames) {
    // Values below 1 become 1. Launches under way keep the count they started with.
    Store().launchFrames = std::max(1, frames);
}
int ReviewStore::requestCount() {
    return Store().requests;
}
int ReviewStore::launchCount() {
    return static_cast<int>(Store().launches.size());
}
std::vector<ReviewLaunchRecord> ReviewStore::launches() {
    return Store().launches;
}

}  // namespace engine
