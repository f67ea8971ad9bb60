// The dispenser: its frame's height, the pop spreads behind the mask, the slide in with no
// items, idle wiggles reset by any touch, and its items' lookups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "tests/activities/shapes_counting/kit/kit_rig.h"
#include "tests/kit/world_test.h"

namespace kittest {
namespace {

// The audio and data components are spawned while the fixture is constructed, so they already
// exist when a test body builds its rig. The tests read the sounds asked for from audio.
class DispenserTest : public testkit::WorldTest {
protected:
    KitAudio* audio = Spawn<KitAudio>("Audio");
    KitData* data = Spawn<KitData>("Data");
};

TEST_F(DispenserTest, TheFrameHeightFollowsTheItemCount) {
    struct Case {
        // Expected heights for a full height of 500: one item gives 200, each further item adds
        // 100 up to 500 at four, and nine items stay at 500. Zero items break that run and give
        // 400, the same as three, so the empty case can't be folded into the linear rule.
        int items;
        float height;
    } cases[] = {{0, 400}, {1, 200}, {2, 300}, {3, 400}, {4, 500}, {9, 500}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(kit::Dispenser<ShapesGame>::FrameHeightFor(500, c.items), c.height)
            << c.items;

    KitRig<ShapesGame> rig;
    rig.MakeDispenser(500);
    rig.Wake();
    EXPECT_FLOAT_EQ(rig.dispenser->dispenserFrameVerticalSize(), 500);
    EXPECT_FALSE(rig.mask->enabled());
    rig.dispenser->AddItem(rig.NewSymbol("a"));
    rig.dispenser->AnimateIn();
    // With one item the frame shrinks from 500 to 200, as in the table above. The height is read
    // only after AnimateIn, so the test doesn't settle whether AddItem alone resizes the frame.
    EXPECT_FLOAT_EQ(rig.frame->rect().height, 200);
}

TEST_F(DispenserTest, ItemsPopInLastFirstBehindTheMaskAndThenComplete) {
    KitRig<CountingGame> rig;
    rig.MakeDispenser();
    rig.Wake();
    std::vector<kit::DispenserItem<CountingGame>*> items;
    for (int i = 0; i < 4; ++i)
        items.push_back(rig.dispenser->AddItem(rig.NewSymbol("s" + std::to_string(i))));
    bool done = false;
    rig.dispenser->AnimateItemsIn([&] { done = true; });
    EXPECT_TRUE(rig.mask->enabled());
    // When each item's show clip started and when the pop completed, frame by frame.
    std::vector<double> startedAt(4, -1);
    // A value of -1 means "not seen yet". It lets the loop record only the first sighting, and an
    // event that never happens fails the comparisons with the expected times below.
    double doneAt = -1, maskOffAt = -1;
    const double start = world.clock().time;
    for (int frame = 0; frame <= 70; ++frame) {
        const double t = world.clock().time - start;
        // Sampling comes before the frame is advanced, so the first pass sees what AnimateItemsIn
        // did within the call itself. That is where the last item is expected to start, at time 0.
        for (std::size_t i = 0; i < 4; ++i)
            if (startedAt[i] < 0 && KitRig<CountingGame>::Playing(items[i], "ItemShow"))
                startedAt[i] = t;
        if (doneAt < 0 && done) doneAt = t;
        if (maskOffAt < 0 && !rig.mask->enabled()) maskOffAt = t;
        Frames(1);
    }
    // Starts are 0.1875 s apart, counted back from the last item: item 3 at 0, item 2 at 0.1875,
    // item 1 at 0.375 and item 0 at 3 x 0.1875 = 0.5625.
    const double expected[] = {0.5625, 0.375, 0.1875, 0};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(startedAt[i], expected[i], kFrame) << "item " << i;
    EXPECT_NEAR(doneAt, 1.0, kFrame);
    // Exact equality works because both times are copied from the same t: the mask has to be off
    // in the very frame in which completion is first seen.
    EXPECT_DOUBLE_EQ(maskOffAt, doneAt);
    EXPECT_EQ(audio->Count("DispenserItemIntro"), 4);
}

TEST_F(DispenserTest, OneItemPopsAtOnceAndCompletesAfterHalfASecond) {
    KitRig<ShapesGame> rig;
    rig.MakeDispenser();
    rig.Wake();
    auto* item = rig.dispenser->AddItem(rig.NewSymbol("a"));
    bool done = false;
    rig.dispenser->AnimateItemsIn([&] { done = true; });
    // No frame has run yet, so the show clip must be started inside AnimateItemsIn.
    EXPECT_TRUE(KitRig<ShapesGame>::Playing(item, "ItemShow"));
    EXPECT_EQ(audio->Count("DispenserItemIntro"), 0);  // the counting game's sound only
    // The two waits bracket the half second: not done at 0.48 s, done at 0.52 s.
    Seconds(0.48);
    EXPECT_FALSE(done);
    Seconds(0.04);
    EXPECT_TRUE(done);
}

TEST_F(DispenserTest, WithoutItemsTheSlideCompletesAtTheShowClipsEnd) {
    for (bool counting : {false, true}) {
        SCOPED_TRACE(counting ? "counting" : "shapes");
        // The audio recorder belongs to the fixture and outlives each rig, so it is emptied for
        // each game or the count of slides would add up over both passes.
        audio->calls.clear();
        bool done = false;
        // The two rigs are different types, so the shared steps sit in a generic lambda that each
        // branch calls with its own rig.
        auto run = [&](auto& rig) {
            rig.MakeDispenser();
            rig.Wake();
            rig.dispenser->AnimateIn([&] { done = true; });
            // Completion must fall between 0.45 s and 0.55 s, although there is no item to pop.
            Seconds(0.45);
            EXPECT_FALSE(done);
            Seconds(0.1);
            EXPECT_TRUE(done);
            EXPECT_FALSE(rig.mask->enabled());
            bool out = false;
            rig.dispenser->AnimateOut([&] { out = true; });
            Seconds(0.6);
            EXPECT_TRUE(out);
        };
        if (counting) {
            KitRig<CountingGame> rig;
            run(rig);
        } else {
            KitRig<ShapesGame> rig;
            run(rig);
        }
        // One slide for AnimateIn and one for AnimateOut.
        EXPECT_EQ(audio->Count("PanelSlide"), 2);
    }
}

TEST_F(DispenserTest, IdleFreeItemsWiggleAfterTheIntervalAndAnyTouchResetsIt) {
    KitRig<ShapesGame> rig;
    rig.MakeDispenser();
    rig.Wake();
    auto* free = rig.dispenser->AddItem(rig.NewSymbol("free"));
    auto* dragged = rig.dispenser->AddItem(rig.NewSymbol("dragged"));
    auto* placed = rig.dispenser->AddItem(rig.NewSymbol("placed"));
    rig.MakeTargets({nullptr});
    auto drag = Hovering({});
    // This drag is never ended, so the item still counts as being dragged when the wiggles are
    // checked.
    dragged->_pDraggableSymbol()->OnBeginDrag(*drag);
    auto drop = Hovering({rig.target(0)->sceneObject()});
    placed->_pDraggableSymbol()->OnBeginDrag(*drop);
    placed->_pDraggableSymbol()->OnEndDrag(*drop);
    ASSERT_NE(placed->_pDraggableSymbol()->_pAttachedDropTarget(), nullptr);

    // Off: nothing wiggles, however long.
    Seconds(6);
    EXPECT_FALSE(KitRig<ShapesGame>::Playing(free, "ItemSignal"));
    rig.dispenser->Set_pInactivitySignalingEnabled(true);
    // The wait runs from the moment signalling is enabled; the six seconds before it don't count.
    // At 4.9 s nothing has happened, at 5.1 s the five-second interval has passed and the free
    // item wiggles.
    Seconds(4.9);
    EXPECT_FALSE(KitRig<ShapesGame>::Playing(free, "ItemSignal"));
    Seconds(0.2);
    EXPECT_TRUE(KitRig<ShapesGame>::Playing(free, "ItemSignal"));
    EXPECT_FALSE(KitRig<ShapesGame>::Playing(dragged, "ItemSignal"));
    EXPECT_FALSE(KitRig<ShapesGame>::Playing(placed, "ItemSignal"));
    // The countdown has been wound back to 5 by the wiggle and has lost only about 0.1 s since.
    EXPECT_GT(rig.dispenser->inactivitySignalCountdown(), 4.8f);

    // A touch held down keeps the countdown at the interval.
    free->CancelAnimations();
    engine::Input::SimulateTouch(0, engine::TouchPhase::Began, {10, 10});
    Seconds(8);
    EXPECT_FALSE(KitRig<ShapesGame>::Playing(free, "ItemSignal"));
    EXPECT_FLOAT_EQ(rig.dispenser->inactivitySignalCountdown(), 5);
    engine::Input::SimulateTouch(0, engine::TouchPhase::Ended, {10, 10});
}

TEST_F(DispenserTest, ItemsAreFoundByTheirSymbolAndClearedWithTheirObjects) {
    KitRig<ShapesGame> rig;
    rig.MakeDispenser();
    rig.Wake();
    Symbol* a = rig.NewSymbol("a");
    Symbol* b = rig.NewSymbol("b");
    auto* itemA = rig.dispenser->AddItem(a);
    // The handle can be tested after its object is destroyed, while the raw itemA must not be used
    // once ClearItems has run.
    engine::Ref<kit::DispenserItem<ShapesGame>> handle(itemA);
    EXPECT_EQ(rig.dispenser->GetItem(a), itemA);
    EXPECT_EQ(rig.dispenser->GetItem(b), nullptr);
    EXPECT_EQ(itemA->_pDraggableSymbol()->_pSymbol(), a);
    EXPECT_TRUE(itemA->sceneObject()->activeSelf());
    rig.dispenser->ClearItems();
    Frames(1);
    EXPECT_TRUE(rig.dispenser->_pItems().empty());
    EXPECT_FALSE(handle);
}

TEST_F(DispenserTest, ADragStartPutsItsItemBackAtRestInCountingAlsoItsRootsPosition) {
    for (bool counting : {false, true}) {
        SCOPED_TRACE(counting ? "counting" : "shapes");
        auto run = [&](auto& rig) {
            rig.MakeDispenser();
            rig.Wake();
            auto* item = rig.dispenser->AddItem(rig.NewSymbol("a"));
            item->Signal();
            engine::Transform* root = item->transform()->Find("AnimRoot");
            auto* rootRect = dynamic_cast<engine::RectTransform*>(root);
            // Scale, rotation and the root's position are upset after Signal, and no frame runs
            // before the drag starts, so the playing clip has no chance to overwrite these values.
            item->transform()->SetLocalScale({0.5f, 0.5f, 1});
            item->transform()->SetLocalEulerAngles({0, 0, 30});
            root->SetLocalScale({2, 2, 2});
            rootRect->SetAnchoredPosition({5, 5});
            auto e = Hovering({});
            item->_pDraggableSymbol()->OnBeginDrag(*e);
            // decltype(rig) is a reference type here, and the reference has to be removed before
            // the static Playing can be named through it.
            EXPECT_FALSE(std::remove_reference_t<decltype(rig)>::Playing(item, "ItemSignal"));
            EXPECT_EQ(item->transform()->localScale(), engine::Vector3::one());
            EXPECT_EQ(item->transform()->localRotation(), engine::Quaternion::identity());
            EXPECT_EQ(root->localScale(), engine::Vector3::one());
            EXPECT_EQ(rootRect->anchoredPosition(),
                      counting ? engine::Vector2(0, 0) : engine::Vector2(5, 5));
        };
        if (counting) {
            KitRig<CountingGame> rig;
            run(rig);
        } else {
            KitRig<ShapesGame> rig;
            run(rig);
        }
    }
}

}  // namespace
}  // namespace kittest
