// Dragging a symbol onto targets: the acceptance rule in hovered order, the glide back and each
// game's timing and sounds, focus regained mid-drag, and the targets' wiggles, squash, pops and
// their one enabled manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "tests/activities/shapes_counting/kit/kit_rig.h"
#include "tests/kit/world_test.h"

namespace kittest {
namespace {

// Both games' rigs report to the same audio recorder, so a test that runs both in turn clears it
// between passes.
class DragDropTest : public testkit::WorldTest {
protected:
    KitAudio* audio = Spawn<KitAudio>("Audio");
    KitData* data = Spawn<KitData>("Data");
};

// A rig with one item already in the dispenser and counters for its two outcomes. The item's
// callbacks capture this, so a rig must stay where it was built and must not be copied or moved.
template <class G>
struct DragRig : KitRig<G> {
    kit::DispenserItem<G>* item = nullptr;
    kit::DraggableSymbol<G>* symbol = nullptr;
    int onTarget = 0, notOnTarget = 0;

    // The dispenser has to exist before AddItem, and the item before symbol can be read from it.
    // Targets come last.
    DragRig(const std::string& name, const std::vector<const Symbol*>& targets) {
        this->MakeDispenser();
        this->Wake();
        Symbol* s = this->NewSymbol(name);
        item = this->dispenser->AddItem(
            s, [this](auto*) { ++onTarget; }, [this](auto*) { ++notOnTarget; });
        symbol = item->_pDraggableSymbol();
        this->MakeTargets(targets);
    }
    // The symbol is created inside the constructor, so a target meant for it can't be passed in
    // there. Tests that need one build the rig with an empty list and then call MakeTargets with
    // mine().
    const Symbol* mine() const { return symbol->_pSymbol(); }
    // Starts and ends a drag with the same hovered list and no frame in between, so whatever is
    // asserted straight after it happened within the two handlers.
    void Drop(const std::vector<engine::SceneObject*>& hovered) {
        auto e = Hovering(hovered);
        symbol->OnBeginDrag(*e);
        symbol->OnEndDrag(*e);
    }
};

TEST_F(DragDropTest, ADropIsAcceptedByTheFirstHoveredTargetWhenFreeAndAccepting) {
    Symbol other("other");
    DragRig<ShapesGame> rig("square", {nullptr, &other, nullptr});
    auto* any = rig.target(0);
    auto* wrong = rig.target(1);
    auto* later = rig.target(2);
    auto* panel = rig.canvas->sceneObject();

    // The first target in the hovered list decides, even though a later one would accept.
    rig.Drop({wrong->sceneObject(), later->sceneObject(), panel});
    EXPECT_EQ(rig.symbol->_pAttachedDropTarget(), nullptr);
    EXPECT_EQ(later->_pAttachedDraggableSymbol(), nullptr);
    // Leaves time for the missed symbol to glide back before it is picked up again.
    Seconds(0.5);

    // An object without a target is passed over; an empty target takes any symbol.
    rig.Drop({panel, any->sceneObject()});
    EXPECT_EQ(rig.symbol->_pAttachedDropTarget(), any);
    EXPECT_EQ(any->_pAttachedDraggableSymbol(), rig.symbol);
    // Acceptance links both sides and also moves the symbol under the target in the hierarchy.
    EXPECT_EQ(rig.symbol->transform()->parent(), any->transform());
    EXPECT_EQ(rig.onTarget, 1);

    // A target already holding a symbol refuses another, even of its own kind.
    DragRig<ShapesGame> second("square", {});
    auto e = Hovering({any->sceneObject()});
    second.symbol->OnBeginDrag(*e);
    second.symbol->OnEndDrag(*e);
    EXPECT_EQ(second.symbol->_pAttachedDropTarget(), nullptr);
}

TEST_F(DragDropTest, AMissGlidesBackAndIsReportedAfterTheGlideInShapesAtOnceInCounting) {
    for (bool counting : {false, true}) {
        SCOPED_TRACE(counting ? "counting" : "shapes");
        audio->calls.clear();
        auto run = [&](auto& rig) {
            // A size delta of zero is a recognisable resting value: the symbol measures 200 x 200
            // once the drag begins, and the zero must be back when the glide is over.
            rig.symbol->rectTransform()->SetSizeDelta({0, 0});
            auto e = Hovering({});
            rig.symbol->OnBeginDrag(*e);
            EXPECT_TRUE(rig.symbol->_pIsDragging());
            EXPECT_EQ(rig.symbol->rectTransform()->rect().size(), engine::Vector2(200, 200));
            rig.symbol->transform()->SetLocalPosition({300, 40, 0});
            rig.symbol->OnEndDrag(*e);
            EXPECT_FALSE(rig.symbol->_pIsDragging());
            // Counting reports the miss inside OnEndDrag. Shapes still has nothing to report here.
            EXPECT_EQ(rig.notOnTarget, counting ? 1 : 0);
            auto signalling = [&] {
                return rig.target(0)
                    ->sceneObject()
                    ->template GetComponent<engine::Animation>()
                    ->IsPlaying("TargetSignal");
            };
            // The waits add up from the drop: no wiggle at 0.2 s, a wiggle at 0.3 s, and at 0.4 s
            // the glide is finished. The shapes miss is therefore reported between 0.3 s and 0.4
            // s.
            Seconds(0.2);
            EXPECT_FALSE(signalling());
            Seconds(0.1);
            // 0.25 s after the drop the next target for the symbol wiggles.
            EXPECT_TRUE(signalling());
            EXPECT_EQ(rig.notOnTarget, counting ? 1 : 0);
            Seconds(0.1);
            // Still one in counting as well: the end of the glide must not report the miss a
            // second time.
            EXPECT_EQ(rig.notOnTarget, 1);
            EXPECT_EQ(rig.symbol->transform()->localPosition(), engine::Vector3::zero());
            EXPECT_EQ(rig.symbol->rectTransform()->sizeDelta(), engine::Vector2(0, 0));
        };
        // Declared outside the branches because each rig lives only inside its own, while the
        // comparison after them is shared.
        std::vector<std::string> expected;
        if (counting) {
            DragRig<CountingGame> rig("apple", {});
            rig.MakeTargets({rig.mine()});
            run(rig);
            // The counting pass runs on to 0.6 s after the drop, so that DragContinuation is in
            // the list when it is compared. Its target's wiggle adds no SymbolSignal, unlike in
            // shapes.
            Seconds(0.2);
            expected = {"SymbolStartDrag", "SymbolDrop", "SymbolPlacedIncorrectly",
                        "DragContinuation"};
        } else {
            DragRig<ShapesGame> rig("square", {});
            rig.MakeTargets({rig.mine()});
            run(rig);
            expected = {"SymbolStartDrag", "SymbolDrop", "SymbolPlacedIncorrectly", "SymbolSignal"};
        }
        EXPECT_EQ(audio->calls, expected);
    }
}

TEST_F(DragDropTest, RegainingFocusMidDragCountsAsAMissWithoutTheWrongSound) {
    DragRig<ShapesGame> rig("square", {nullptr});
    rig.symbol->OnApplicationFocus(true);  // not dragging: nothing
    EXPECT_EQ(rig.notOnTarget, 0);
    auto e = Hovering({});
    rig.symbol->OnBeginDrag(*e);
    // Focus coming back ends the drag without OnEndDrag being called. The miss is counted at once
    // even in shapes, where an ordinary miss waits for the glide.
    rig.symbol->OnApplicationFocus(true);
    EXPECT_FALSE(rig.symbol->_pIsDragging());
    EXPECT_EQ(rig.notOnTarget, 1);
    // Long enough for a glide to finish, which shows that the miss is not counted again at its
    // end.
    Seconds(0.5);
    EXPECT_EQ(rig.notOnTarget, 1);
    EXPECT_EQ(audio->Count("SymbolDrop"), 1);
    EXPECT_EQ(audio->Count("SymbolPlacedIncorrectly"), 0);
}

TEST_F(DragDropTest, AnAcceptedShapeTakesTheTargetsSizeAndTheTargetSquashesThenRests) {
    DragRig<ShapesGame> rig("square", {});
    rig.MakeTargets({nullptr}, {240, 160});
    auto* target = rig.target(0);
    rig.Drop({target->sceneObject()});
    // No frame has run since the drop, so the symbol takes the target's 240 x 160 as part of being
    // accepted.
    EXPECT_EQ(rig.symbol->rectTransform()->rect().size(), engine::Vector2(240, 160));
    EXPECT_EQ(audio->Count("SymbolPlacedCorrectly"), 1);
    Seconds(0.15);  // the move is done; the squash runs for 0.2 s
    EXPECT_NE(target->transform()->localScale(), engine::Vector3::one());
    // A signal during the squash is ignored, which shows in the missing sound. The same call at
    // rest, further down, is heard once.
    target->Signal();
    EXPECT_EQ(audio->Count("SymbolSignal"), 0);
    Seconds(0.3);
    EXPECT_EQ(target->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(rig.symbol->transform()->localPosition(), engine::Vector3::zero());
    target->Signal();
    EXPECT_EQ(audio->Count("SymbolSignal"), 1);

    // Destroying the attached symbol frees nothing else; on a free target it does nothing.
    target->DestroyAttachedDraggableSymbol();
    // The target lets go of its symbol within the call; no frame is needed before it reads as
    // free.
    EXPECT_EQ(target->_pAttachedDraggableSymbol(), nullptr);
    target->DestroyAttachedDraggableSymbol();
}

TEST_F(DragDropTest, ThePressWigglesTheFirstFreeTargetForTheSymbol) {
    Symbol other("other");
    DragRig<ShapesGame> rig("square", {});
    // Target 0 takes any symbol, target 1 wants another one, and targets 2 and 3 both want this
    // one, so the order of the search shows in which of them wiggles.
    rig.MakeTargets({nullptr, &other, rig.mine(), rig.mine()});
    // One character for each target, 1 while its signal clip plays: "0010" means that only target
    // 2 is wiggling.
    auto signalled = [&] {
        std::string s;
        for (std::size_t i = 0; i < 4; ++i)
            s +=
                rig.target(i)->sceneObject()->template GetComponent<engine::Animation>()->IsPlaying(
                    "TargetSignal")
                    ? '1'
                    : '0';
        return s;
    };
    auto e = Hovering({});
    rig.symbol->OnPointerDown(*e);
    EXPECT_EQ(signalled(), "0010");  // the empty first target is skipped for a given symbol
    // Without a symbol the search takes the first free target, here the empty target 0. Target 2
    // is still playing because no frame has passed, hence "1010".
    rig.manager->SignalNextAvailableDropTarget();
    EXPECT_EQ(signalled(), "1010");
}

TEST_F(DragDropTest, TargetsPopInTurnAndInCountingWithARisingPitch) {
    for (bool counting : {false, true}) {
        SCOPED_TRACE(counting ? "counting" : "shapes");
        audio->calls.clear();
        auto run = [&](auto& rig) {
            rig.MakeTargets({nullptr, nullptr, nullptr, nullptr});
            bool done = false;
            rig.manager->AnimateInDropTargets([&] { done = true; });
            auto shown = [&] {
                std::string s;
                for (std::size_t i = 0; i < 4; ++i)
                    s += rig.target(i)
                                 ->sceneObject()
                                 ->template GetComponent<engine::Animation>()
                                 ->IsPlaying("TargetShow")
                             ? '1'
                             : '0';
                return s;
            };
            EXPECT_EQ(shown(), "1000");
            // At 0.2 s the second target has joined in while the first is still playing and the
            // third has yet to start. All four are done by 0.75 s.
            Seconds(0.2);
            EXPECT_EQ(shown(), "1100");
            Seconds(0.55);
            EXPECT_TRUE(done);
            EXPECT_EQ(rig.manager->_pDropTargetSize(), engine::Vector2(200, 200));
        };
        if (counting) {
            KitRig<CountingGame> rig;
            run(rig);
            // The pitch rises by 0.125 for each target: 1, 1.125, 1.25 and then 1 + 3 x 0.125 =
            // 1.375.
            EXPECT_EQ(audio->calls,
                      (std::vector<std::string>{"Pop 1", "Pop 1.125", "Pop 1.25", "Pop 1.375"}));
        } else {
            KitRig<ShapesGame> rig;
            run(rig);
            EXPECT_TRUE(audio->calls.empty());
        }
    }
}

TEST_F(DragDropTest, AnEmptyManagerCompletesOnTimeAndASecondOneIsAnError) {
    KitRig<CountingGame> rig;
    rig.MakeTargets({});
    EXPECT_EQ(rig.manager->_pDropTargetSize(), engine::Vector2(0, 0));
    bool done = false;
    rig.manager->AnimateInDropTargets([&] { done = true; });
    // Even with no target to show, completion isn't immediate: it comes between 0.7 s and 0.8 s.
    Seconds(0.7);
    EXPECT_FALSE(done);
    Seconds(0.1);
    EXPECT_TRUE(done);

    // The first rig stays in scope, so its manager is still enabled when the second one appears.
    auto* first = rig.manager;
    KitRig<CountingGame> again;
    again.MakeTargets({nullptr});
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "There is already an enabled DropTargetManager in the scene"));
    // The newcomer replaces the first manager in spite of the error.
    EXPECT_EQ(kit::DropTargetManager<CountingGame>::_pInstance(), again.manager);
    EXPECT_TRUE(first->dropTargets().empty());
    again.manager->sceneObject()->SetActive(false);
    // Disabling the current manager leaves no instance; the first one is not put back, although it
    // was never disabled.
    EXPECT_EQ(kit::DropTargetManager<CountingGame>::_pInstance(), nullptr);
}

TEST_F(DragDropTest, DelaysDieWithTheirObject) {
    KitRig<ShapesGame> rig;
    rig.MakeTargets({nullptr, nullptr});
    bool done = false;
    rig.manager->AnimateOutDropTargets([&] { done = true; });
    // The object is switched off before any frame runs, so the pending completion must be dropped
    // and not merely run late.
    rig.manager->sceneObject()->SetActive(false);
    Seconds(0.5);
    EXPECT_FALSE(done);
    bool now = false;
    // A delay of zero runs the function inside the call, so it works even though the owner is
    // inactive.
    kit::Extensions::DoWithDelay(
        rig.manager, [&] { now = true; }, 0);
    EXPECT_TRUE(now);
    kit::Extensions::DoWithDelay(rig.manager, nullptr, 1);  // nothing to run
}

TEST_F(DragDropTest, AFingerCarriesTheSymbolOverTheTargetWhereItIsAttached) {
    // With an event system present the drag comes from simulated touches, where the tests above
    // call the handlers directly.
    Spawn<engine::EventSystem>("EventSystem");
    KitRig<CountingGame> rig;
    rig.MakeTargets({nullptr});
    engine::RectTransform* rt =
        testkit::CentredRect("Symbol", rig.canvas->transform(), {1500, 540}, {100, 100});
    // The symbol is assembled by hand here, without a dispenser, so its image and canvas
    // references have to be filled in through SetField.
    auto* symbol = rt->sceneObject()->AddComponent<kit::DraggableSymbol<CountingGame>>();
    auto* picture = rt->sceneObject()->AddComponent<engine::Image>();
    auto* lift = rt->sceneObject()->AddComponent<engine::Canvas>();
    SetField(symbol, "_imgSymbol", engine::Ref<engine::Image>(picture));
    SetField(symbol, "_canvas", engine::Ref<engine::Canvas>(lift));
    int placed = 0;
    symbol->_OnDroppedOnTarget.Add([&] { ++placed; });

    using engine::Input;
    using engine::TouchPhase;
    Input::SimulateTouch(0, TouchPhase::Began, {1500, 540});
    // Each touch phase gets a frame of its own, so that the event system can handle it before the
    // next one is simulated.
    Frames(1);
    for (float x : {1400.0f, 900.0f, 300.0f}) {
        Input::SimulateTouch(0, TouchPhase::Moved, {x, 540});
        Frames(1);
    }
    EXPECT_TRUE(symbol->_pIsDragging());
    // The symbol's own canvas overrides the sorting only while it is carried; after the drop the
    // override must be off again.
    EXPECT_TRUE(lift->overrideSorting());
    EXPECT_NEAR(rt->position().x, 300, 0.5f);
    Input::SimulateTouch(0, TouchPhase::Ended, {300, 540});
    Frames(1);
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(symbol->_pAttachedDropTarget(), rig.target(0));
    EXPECT_FALSE(lift->overrideSorting());
    // Once placed, the picture no longer takes part in raycasts.
    EXPECT_FALSE(picture->raycastTarget());
}

}  // namespace
}  // namespace kittest
