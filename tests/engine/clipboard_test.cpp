// The clipboard keeps the copied text for the host and logs only its length; the memory figures
// are consistent with one another.
#include "engine/app/clipboard.h"

#include <gtest/gtest.h>

#include "engine/app/memory_figures.h"
#include "tests/kit/world_test.h"

namespace {

class ClipboardTest : public testkit::WorldTest {};

TEST_F(ClipboardTest, TheTextReachesTheHostAndTheLogOnlyItsLength) {
    EXPECT_EQ(engine::Clipboard::Text(), "");
    engine::Clipboard::SetText("secret words");
    EXPECT_EQ(engine::Clipboard::Text(), "secret words");
    EXPECT_TRUE(log.Has(engine::LogType::Log, "[Clipboard] 12 characters copied"));
    EXPECT_FALSE(log.Matches("secret")) << log.Dump();
}

TEST_F(ClipboardTest, MemoryFiguresHoldTogether) {
    EXPECT_GT(engine::MemoryFigures::ManagedHeapUsedBytes(), 0);
    EXPECT_GE(engine::MemoryFigures::ManagedHeapTotalBytes(),
              engine::MemoryFigures::ManagedHeapUsedBytes());
    EXPECT_GT(engine::MemoryFigures::TotalAllocatedBytes(), 0);
    EXPECT_GE(engine::MemoryFigures::TotalReservedBytes(),
              engine::MemoryFigures::TotalAllocatedBytes());
}

}  // namespace
