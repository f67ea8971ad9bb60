// The kit's shipped clips: named after their files, and the panel's ending in the events the
// dispenser waits for.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animation.h"
#include "engine/content/resources.h"
#include "tests/kit/world_test.h"

namespace {

class KitContentTest : public testkit::WorldTest {
protected:
    void SetUp() override { MountContent("content"); }
    static engine::AnimationClip* Clip(const std::string& name) {
        return engine::Resources::Load<engine::AnimationClip>("Prefabs/CanvasKit/Clips/" + name);
    }
};

TEST_F(KitContentTest, ThePanelClipsEndInTheDispensersEventsAndEveryClipStartsAtRest) {
    for (const char* name : {"Dispenser_Show", "Dispenser_Hide"}) {
        engine::AnimationClip* clip = Clip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name(), name);
        ASSERT_EQ(clip->events.size(), 1u);
        EXPECT_FLOAT_EQ(clip->events[0].time, clip->length());
        EXPECT_EQ(clip->events[0].functionName,
                  std::string("OnAnimComplete_") + (name[10] == 'S' ? "Show" : "Hide"));
    }
    // A target wiggles only at rest: its pop-in ends at scale one, its wiggle starts and ends
    // unturned.
    engine::AnimationClip* show = Clip("DropTarget_Show");
    ASSERT_NE(show, nullptr);
    EXPECT_FLOAT_EQ(show->curves[0].curve.Evaluate(show->length()), 1);
    engine::AnimationClip* signal = Clip("DropTarget_Signal");
    ASSERT_NE(signal, nullptr);
    EXPECT_FLOAT_EQ(signal->curves[0].curve.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(signal->curves[0].curve.Evaluate(signal->length()), 0);
    for (const char* name : {"BackButton_Show", "BackButton_Hide", "DropTarget_Hide",
                             "DispenserItem_Show", "DispenserItem_Hide", "DispenserItem_Signal"})
        EXPECT_NE(Clip(name), nullptr) << name;
}

}  // namespace
