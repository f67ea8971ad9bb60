// Parallel-for jobs: batches cover every index once, a chained job sees the writes of the one
// before, a batch's exception comes out of the wait.
#include <gmock/gmock.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "engine/jobs/job_handle.h"

namespace {

TEST(JobsTest, BatchesCoverEachIndexOnceInRunsOfTheBatchSize) {
    struct Case {
        int count, batch;
    };
    // 1001 by 100 leaves a last batch of one index, 7 by 100 is a single short batch, a batch size
    // of 0 counts as 1, and a count of 0 runs nothing.
    for (const Case& c :
         {Case{1000, 100}, Case{1001, 100}, Case{7, 100}, Case{5, 0}, Case{0, 10}}) {
        std::vector<std::atomic<int>> hits(static_cast<std::size_t>(c.count));
        std::atomic<int> batches{0}, longest{0};
        // The lambda captures locals by reference, so Complete has to return before they go out of
        // scope.
        engine::ScheduleParallelForBatches(c.count, c.batch, [&](int begin, int end) {
            ++batches;
            int size = end - begin;
            // Raises longest to size. A failed exchange reloads prev, so the loop ends once size
            // is stored or another batch has stored at least as much.
            for (int prev = longest.load();
                 size > prev && !longest.compare_exchange_weak(prev, size);) {
            }
            for (int i = begin; i < end; ++i) ++hits[static_cast<std::size_t>(i)];
        }).Complete();
        const int batch = c.batch < 1 ? 1 : c.batch;
        for (const auto& h : hits) ASSERT_EQ(h.load(), 1) << c.count;
        // Division rounded up: (1001 + 99) / 100 = 11.
        EXPECT_EQ(batches.load(), c.count > 0 ? (c.count + batch - 1) / batch : 0) << c.count;
        EXPECT_LE(longest.load(), batch);
    }
}

TEST(JobsTest, AChainRunsInOrderAndTheLastHandleWaitsForAll) {
    const int n = 10000;
    std::vector<int> a(n), b(n), c(n);
    engine::JobHandle first = engine::ScheduleParallelFor(n, 100, [&](int i) { a[i] = i; });
    // Reads the first job's array from the other end: index 0 needs a[9999], so the whole first
    // job must have finished.
    engine::JobHandle second = engine::ScheduleParallelFor(
        n, 100, [&](int i) { b[i] = a[n - 1 - i] * 2; }, first);
    engine::JobHandle third = engine::ScheduleParallelFor(
        n, 100, [&](int i) { c[i] = b[i] + a[i]; }, second);
    // Waiting on the last handle alone completes the chain.
    third.Complete();
    EXPECT_TRUE(third.IsCompleted());
    EXPECT_TRUE(first.IsCompleted());
    for (int i = 0; i < n; ++i) ASSERT_EQ(c[i], 2 * (n - 1 - i) + i);
    // A default handle counts as completed, and waiting on it returns.
    engine::JobHandle none;
    EXPECT_TRUE(none.IsCompleted());
    none.Complete();
}

TEST(JobsTest, AnExceptionOfABatchComesOutOfTheWaitAndStopsTheJobsAfterIt) {
    std::atomic<int> ran{0};
    auto failing = engine::ScheduleParallelFor(100, 10, [](int i) {
        if (i == 42) throw std::runtime_error("batch failed");
    });
    auto after = engine::ScheduleParallelFor(
        100, 10, [&](int) { ++ran; }, failing);
    // The exception crosses to the dependent job's handle, whose own body never ran.
    EXPECT_THROW(after.Complete(), std::runtime_error);
    EXPECT_EQ(ran.load(), 0);
}

}  // namespace
