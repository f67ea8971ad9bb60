// The kit's shipped templates, for each game: a dispenser that fills, slides in and pops its
// items, a target a symbol drops on, the back button's poses and the confetti's sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/shapes_counting/counting/counting_kit.h"
#include "activities/shapes_counting/shapes/shapes_game.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/ui/button.h"
#include "tests/activities/shapes_counting/kit/test_games.h"
#include "tests/kit/screen_canvas.h"
#include "tests/kit/world_test.h"

namespace {

namespace kit = Tamblin::Activities::ShapesCounting::Kit;
namespace shapes = Tamblin::Activities::Shapes::Scripts;
namespace counting = Tamblin::Activities::Counting::Scripts;

class KitTemplatesTest : public testkit::WorldTest {
protected:
    // Has to run before the first Resources::Load, which looks the templates up in the mounted
    // content.
    void SetUp() override { MountContent("content"); }

    // Loads one game's dispenser, fills it from `symbols` and follows AnimateIn to its callback.
    // AddItem receives addresses into the caller's array, so that array has to outlive the call. A
    // failed ASSERT leaves only this helper, and the calling test goes on with the next game.
    template <class G>
    void DispenserFillsSlidesAndPops(const std::string& game, typename G::SymbolData* symbols,
                                     int count) {
        // Adds the game's name to every failure below, since both games run the same lines.
        SCOPED_TRACE(game);
        engine::Canvas* canvas = testkit::ScreenCanvas();
        auto* original = engine::Resources::Load<engine::SceneObject>("Prefabs/CanvasKit/" + game +
                                                                      "/Dispenser");
        ASSERT_NE(original, nullptr) << log.Dump();
        engine::SceneObject* go = engine::Instantiate(original, canvas->transform());
        auto* dispenser = go->GetComponent<kit::Dispenser<G>>();
        ASSERT_NE(dispenser, nullptr);
        // All items go in before AnimateIn, so the slide starts with a full dispenser.
        for (int i = 0; i < count; ++i) dispenser->AddItem(&symbols[i]);
        bool done = false;
        dispenser->AnimateIn([&] { done = true; });
        // The callback must not come early: at 0.3 seconds it is still pending, and by 1.6 seconds
        // in total it has run.
        Seconds(0.3);
        EXPECT_FALSE(done);
        Seconds(1.3);
        EXPECT_TRUE(done) << log.Dump();
        EXPECT_EQ(dispenser->_pItems().size(), static_cast<std::size_t>(count));
        // Popped in: every item's root at full scale, the grid's cells fitted.
        for (auto& item : dispenser->_pItems())
            EXPECT_FLOAT_EQ(item->transform()->Find("AnimRoot")->localScale().x, 1);
        // A width above zero shows that the grid has worked out a cell size for the symbols.
        EXPECT_GT(dispenser->_pSymbolSize().x, 0);
    }
};

// The symbols are default-constructed, so the test covers filling and animation and not the
// pictures. The arrays live in the test body and outlast both helper calls.
TEST_F(KitTemplatesTest, EachGamesDispenserFillsSlidesInAndPopsItsItems) {
    shapes::Data::SymbolData shapeSymbols[3];
    DispenserFillsSlidesAndPops<shapes::ShapesGame>("Shapes", shapeSymbols, 3);
    counting::SymbolData countingSymbols[2];
    DispenserFillsSlidesAndPops<counting::CountingGame>("Counting", countingSymbols, 2);
}

// Runs the three remaining templates through their poses for each game in turn. Objects of the
// first game stay in the world during the second, and the error count at the end covers both.
TEST_F(KitTemplatesTest, EachGamesTargetBackButtonAndConfettiWork) {
    for (const std::string game : {"Shapes", "Counting"}) {
        SCOPED_TRACE(game);
        engine::Canvas* canvas = testkit::ScreenCanvas();
        auto load = [&](const std::string& name) {
            auto* original = engine::Resources::Load<engine::SceneObject>("Prefabs/CanvasKit/" +
                                                                          game + "/" + name);
            // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda
            // returns a pointer. A missing template yields null, and the ASSERT_TRUE below ends
            // the test.
            EXPECT_NE(original, nullptr) << name << log.Dump();
            return original ? engine::Instantiate(original, canvas->transform()) : nullptr;
        };
        engine::SceneObject* back = load("BackButton");
        engine::SceneObject* target = load("DropTarget");
        engine::SceneObject* confetti = load("Confetti");
        ASSERT_TRUE(back && target && confetti);
        // The confetti has to ship switched off; it is activated at the end of each pass.
        EXPECT_FALSE(confetti->activeSelf());
        auto* button = back->GetComponent<engine::Button>();
        auto* anim = back->GetComponent<engine::Animation>();
        ASSERT_TRUE(button && anim);
        // The hide clip's first frame is the shown pose, the show clip's the hidden one.
        if (game == "Shapes") {
            // The component's type differs between the games, so the same steps are written once
            // per branch. Starting from scale 0 makes the later check for scale 1 prove that the
            // show clip ran.
            auto* b = back->GetComponent<shapes::BackButton>();
            b->HideImmediate();
            EXPECT_FLOAT_EQ(back->transform()->localScale().x, 0);
            b->AnimateIn();
        } else {
            auto* b = back->GetComponent<counting::BackButton>();
            b->HideImmediate();
            EXPECT_FLOAT_EQ(back->transform()->localScale().x, 0);
            b->AnimateIn();
        }
        // Checked before any time passes: the button takes input as soon as AnimateIn is called,
        // not when the clip ends.
        EXPECT_TRUE(button->interactable());
        Seconds(0.5);
        EXPECT_FLOAT_EQ(back->transform()->localScale().x, 1);
        // The target pops in to rest and wiggles from there.
        auto* targetAnim = target->GetComponent<engine::Animation>();
        if (game == "Shapes") {
            auto* t = target->GetComponent<shapes::DropTarget>();
            t->Hide();
            EXPECT_FLOAT_EQ(target->transform()->localScale().x, 0);
            t->AnimateIn();
            // Lets the pop-in finish, so that Signal finds the target at rest.
            Seconds(0.5);
            t->Signal();
        } else {
            auto* t = target->GetComponent<counting::DropTarget>();
            t->Hide();
            // The counting target's AnimateIn takes an argument, unlike the one for shapes.
            t->AnimateIn(1.25f);
            Seconds(0.5);
            t->Signal();
        }
        // No time has passed since Signal, so this is the scale the pop-in left behind.
        EXPECT_EQ(target->transform()->localScale(), engine::Vector3::one());
        EXPECT_TRUE(targetAnim->IsPlaying("DropTarget_Signal"));
        confetti->SetActive(true);
        // Gives the activated confetti a few frames, so that an error raised while it starts is
        // logged before the count below.
        Seconds(0.1);
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

}  // namespace
