/*
 * Drives the request-then-launch review flow, both by calling ReviewManager directly and by
 * running a routine on a spawned component, and checks the outcome against what ReviewStore
 * recorded. The tests set the errors and the launch delay on ReviewStore first, then step frames,
 * because operations complete as frames pass. The routine writes its outcome into a trace it holds
 * by reference, so that vector must outlive the routine. The info from a successful request links
 * the two halves: a launch needs it, and it is good for one launch.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/store/review_manager.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace {

class Host : public GameBehaviour {};

// The game's shape of the flow: request, then launch with the answer, logging errors.
Routine ReviewFlow(std::vector<std::string>& trace) {
    ReviewManager manager;
    auto request = manager.RequestReviewFlow();
    co_await request;
    // A failed request ends the routine here, so nothing is launched and the trace holds a single
    // line without a frame mark.
    if (request.Error() != ReviewErrorCode::NoError) {
        trace.push_back(fmt::format("InAppReview: {0}", request.Error()));
        co_return;
    }
    auto launch = manager.LaunchReviewFlow(request.GetResult());
    co_await launch;
    if (launch.Error() != ReviewErrorCode::NoError)
        trace.push_back(fmt::format("InAppReview: {0}", launch.Error()));
    else
        trace.push_back("InAppReview: flow completed");
    // Reached after a launch of either outcome, so a test can tell on which frame the launch
    // ended.
    trace.push_back("@" + std::to_string(Time::frameCount()));
}

class ReviewFlowTest : public testkit::WorldTest {
protected:
    std::vector<std::string> trace;
    Host* host = nullptr;
    void SetUp() override { host = Spawn<Host>("Host"); }
};

TEST_F(ReviewFlowTest, RequestAndLaunchEachAnswerOnALaterFrame) {
    ReviewManager manager;
    auto request = manager.RequestReviewFlow();
    EXPECT_FALSE(request.IsDone());  // never inside the call
    Frames(1);
    ASSERT_TRUE(request.IsSuccessful());
    auto info = request.GetResult();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(ReviewStore::requestCount(), 1);

    auto launch = manager.LaunchReviewFlow(info);
    EXPECT_FALSE(launch.IsDone());
    // The store records the launch during the call and marks it completed only when the operation
    // ends.
    ASSERT_EQ(ReviewStore::launchCount(), 1);
    EXPECT_FALSE(ReviewStore::launches()[0].completed);
    Frames(1);
    EXPECT_TRUE(launch.IsSuccessful());
    auto record = ReviewStore::launches()[0];
    EXPECT_EQ(record.infoId, info->id());
    EXPECT_EQ(record.error, ReviewErrorCode::NoError);
    EXPECT_TRUE(record.completed);
}

TEST_F(ReviewFlowTest, RoutineRunsTheWholeFlowAndSeesHostErrors) {
    struct Case {
        ReviewErrorCode requestError, launchError;
        const char* line;
        // Launches this case adds, not the running total.
        int launches;
    };
    const Case cases[] = {
        {ReviewErrorCode::NoError, ReviewErrorCode::NoError, "InAppReview: flow completed", 1},
        {ReviewErrorCode::PlayStoreNotFound, ReviewErrorCode::NoError,
         "InAppReview: PlayStoreNotFound", 0},
        {ReviewErrorCode::NoError, ReviewErrorCode::ErrorUnknown, "InAppReview: ErrorUnknown", 1},
    };
    // The store's count runs on across cases (1, 1, 2), so each case compares the difference: 1,
    // 0, 1.
    int launchesBefore = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        trace.clear();
        ReviewStore::SetRequestError(c.requestError);
        ReviewStore::SetLaunchError(c.launchError);
        host->StartCoroutine(ReviewFlow(trace));
        // The request takes one frame and the launch another, which leaves one to spare.
        Frames(3);
        ASSERT_FALSE(trace.empty());
        EXPECT_EQ(trace[0], c.line);
        EXPECT_EQ(ReviewStore::launchCount() - launchesBefore, c.launches);
        launchesBefore = ReviewStore::launchCount();
    }
    // The failed request counts too.
    EXPECT_EQ(ReviewStore::requestCount(), 3);
}

TEST_F(ReviewFlowTest, LaunchWaitsTheHostsFramesAndFailedRequestsGiveNoInfo) {
    ReviewStore::SetLaunchFrames(3);
    const int start = Time::frameCount();
    host->StartCoroutine(ReviewFlow(trace));
    Frames(3);  // request answered on the first, launch still open
    EXPECT_TRUE(trace.empty());
    Frames(1);
    // The request is answered at start + 1, the routine launches in that same frame, and three
    // more frames give start + 4.
    EXPECT_THAT(trace, ::testing::ElementsAre("InAppReview: flow completed",
                                              "@" + std::to_string(start + 4)));

    ReviewStore::SetRequestError(ReviewErrorCode::ErrorUnknown);
    ReviewManager manager;
    auto failed = manager.RequestReviewFlow();
    Frames(1);
    EXPECT_EQ(failed.Error(), ReviewErrorCode::ErrorUnknown);
    EXPECT_EQ(failed.GetResult(), nullptr);
}

TEST_F(ReviewFlowTest, LaunchWithoutInfoOrWithUsedInfoIsInvalidAndRecorded) {
    ReviewManager manager;
    auto request = manager.RequestReviewFlow();
    Frames(1);
    auto info = request.GetResult();
    auto first = manager.LaunchReviewFlow(info);
    // The first launch used up the info when it was called, though it has not completed yet.
    auto again = manager.LaunchReviewFlow(info);
    auto none = manager.LaunchReviewFlow(nullptr);
    std::vector<ReviewErrorCode> completed;
    none.AddCompleted([&](const ReviewLaunchOperation& op) { completed.push_back(op.Error()); });
    Frames(1);
    EXPECT_EQ(first.Error(), ReviewErrorCode::NoError);
    EXPECT_EQ(again.Error(), ReviewErrorCode::InvalidRequest);
    EXPECT_THAT(completed, ::testing::ElementsAre(ReviewErrorCode::InvalidRequest));
    auto records = ReviewStore::launches();
    ASSERT_EQ(records.size(), 3u);
    // Refused launches are recorded in call order beside the good one, and a launch without info
    // has id 0.
    EXPECT_EQ(records[1].error, ReviewErrorCode::InvalidRequest);
    EXPECT_EQ(records[2].infoId, 0);
}

}  // namespace
