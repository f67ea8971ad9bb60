// The arrow editor: taps and drags between the palette and the slots, the program they write,
// Run's pulse and interactable rules, the run indicator, locked arrows and the short screen.
#include <gmock/gmock.h>

#include "engine/app/screen.h"
#include "engine/content/field_codec.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "tests/activities/coding/coding_game.h"

namespace {

using namespace codingtest;
using vc::DirectionCommand;
using Editor = vc::Ui::Coding::CodingCanvas;
using ::testing::ElementsAre;
// One-letter names let the expected rows below read as the row itself; N stands for an empty slot.
constexpr auto U = DirectionCommand::Up;
constexpr auto R = DirectionCommand::Right;
constexpr auto L = DirectionCommand::Left;
constexpr auto D = DirectionCommand::Down;
constexpr auto N = DirectionCommand::None;

// The tests act through touches on world positions and then read the outcome twice: `row` is the
// program the game holds, and Shown() is what the slot views display.
class CodingEditorTest : public CodingGameTest {
protected:
    // A challenge of five slots with the view's fields; the editor up.
    void Open(const std::string& fields = "{}", bool onboarding = false) {
        // The preference has to be written before Compose and Start, since it decides whether the
        // flow plays the onboarding, levels[0], or the first ordinary level, levels[1]. The loop
        // below picks its level by the same flag.
        engine::PlayerPrefs::SetInt("VorboCoding_FirstPlayTime", onboarding ? 1 : 0);
        Compose({1});
        // The fields go into the order's challenge templates before Start, so the board the flow
        // clones later, such as Level_1_1(Clone), already carries them.
        for (auto& c : order->levels[onboarding ? 0 : 1].listOfPossibleChallenges[0].challenges) {
            auto* view = c->GetComponent<vc::Coding::CodingChallengeView>();
            if (!c->GetComponent<vc::Coding::PlayerInactionController>())
                c->AddComponent<vc::Coding::PlayerInactionController>();
            nlohmann::json j = nlohmann::json::parse(fields);
            // Five slots unless the test names its own BoardSize, as those for six and eight slots
            // do.
            if (!j.contains("BoardSize")) j["BoardSize"] = 5;
            engine::ReadContext ctx("Challenge");
            // ReadFields fills the view by reflection from JSON. The lambda hands back the same
            // object for whichever type of the hierarchy is asked for.
            engine::ReadFields(
                j, vc::Coding::CodingChallengeView::StaticType(),
                [view](const engine::TypeInfo&) -> void* { return view; }, ctx);
        }
        // The audio manager gets recognisable keys, which Played() can then find in the log.
        engine::ReadContext ctx("Audio");
        engine::ReadFields(
            nlohmann::json::parse(R"({"arrowPress": "SFX_Press", "arrowRelease": "SFX_Release"})"),
            vc::Audio::AudioManager::StaticType(),
            [this](const engine::TypeInfo&) -> void* { return audio; }, ctx);
        Start();
        PlayTo(1);
        // The loading curtain closes itself after its delay and fade, which three seconds outlast,
        // so the editor is no longer covered when the test starts touching it.
        Seconds(3);
        editor = Window<Editor>();
        ASSERT_NE(editor, nullptr);
        row = game->Resolve<vc::DirectionCommandsHolder>();
    }
    // The x and y of the world position are used directly as the touch's screen position.
    static engine::Vector2 At(engine::Component* c) {
        const auto p = c->transform()->position();
        return {p.x, p.y};
    }
    engine::Vector2 Slot(int i) { return At(editor->ActiveCommandSlots()[i].get()); }
    // Looks the arrow up by direction, not by index. A direction the palette lacks yields a
    // default Vector2, not a failure.
    engine::Vector2 Arrow(DirectionCommand d) {
        for (auto& a : editor->DraggableCommands())
            if (a->Direction() == d) return At(a.get());
        return {};
    }
    // Plays a whole drag in one go, with no frame between its steps. The end is invoked on the
    // event itself, with a TouchInfo holding both the start and the final position.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        touch->DragStart(from, from);
        touch->DragMove(2, to);
        Game::Interaction::Touch::TouchInfo end;
        end.SetStartPos(from);
        end.SetCurrentPos(to);
        touch->dragEnds.Invoke(end);
    }
    // Read from the views and not from the holder, so a slot that shows something else than the
    // program fails the comparison.
    std::vector<DirectionCommand> Shown() {
        std::vector<DirectionCommand> out;
        for (auto& s : editor->ActiveCommandSlots()) out.push_back(s->Direction());
        return out;
    }
    // Counts over the whole log so far, so a test has to take the number before its action and
    // compare the difference.
    int Played(const std::string& key) const {
        int n = 0;
        for (const auto& m : log.Messages())
            if (m.find("PlaySound \"" + key + "\"") != std::string::npos) ++n;
        return n;
    }

    Editor* editor = nullptr;
    // The game's own holder, resolved anew by each Open; TryAdd on it fills a chosen slot without
    // a touch.
    std::shared_ptr<vc::DirectionCommandsHolder> row;
};

TEST_F(CodingEditorTest, TapsFillTheFirstGapAndEmptySlots) {
    Open();
    EXPECT_EQ(editor->ActiveCommandSlots().size(), 5u);
    // The three taps land in slots 0, 1 and 2. Tapping slot 1 then leaves U, -, L, and the later D
    // goes into that gap, not behind L.
    for (auto d : {U, R, L}) touch->Tap(Arrow(d));
    touch->Tap(Slot(1));
    EXPECT_THAT(row->Slots(), ElementsAre(U, N, L, N, N));
    EXPECT_THAT(Shown(), ElementsAre(U, N, L, N, N));
    touch->Tap(Arrow(D));
    EXPECT_THAT(row->Slots(), ElementsAre(U, D, L, N, N));
    const int releases = Played("SFX_Release");
    touch->Tap(Slot(4));  // empty: no change, still the release sound
    EXPECT_EQ(Played("SFX_Release"), releases + 1);
    // Two more arrows fill slots 3 and 4, so the R that follows finds no gap and the row must stay
    // as it is.
    for (auto d : {U, U}) touch->Tap(Arrow(d));
    touch->Tap(Arrow(R));  // full: nothing
    EXPECT_THAT(row->Slots(), ElementsAre(U, D, L, U, U));
}

TEST_F(CodingEditorTest, DraggingMovesReplacesOrDeletes) {
    Open();
    Drag(Arrow(U), Slot(0));
    Drag(Arrow(R), Slot(2));
    EXPECT_THAT(row->Slots(), ElementsAre(U, N, R, N, N));
    Drag(Arrow(L), Slot(2));  // onto an arrow: replaced
    EXPECT_THAT(row->Slots(), ElementsAre(U, N, L, N, N));
    Drag(Slot(0), Slot(3));  // moved, the old slot empties
    EXPECT_THAT(row->Slots(), ElementsAre(N, N, L, U, N));
    EXPECT_THAT(Shown(), ElementsAre(N, N, L, U, N));
    Drag(Slot(3), Slot(3));  // its own slot: stays
    EXPECT_THAT(row->Slots(), ElementsAre(N, N, L, U, N));
    EXPECT_THAT(Shown(), ElementsAre(N, N, L, U, N));
    Drag(Slot(2), {100, 1000});  // nowhere: deleted
    EXPECT_THAT(row->Slots(), ElementsAre(N, N, N, U, N));
    EXPECT_THAT(Shown(), ElementsAre(N, N, N, U, N));
    // Slot 3's arrow came from slot 0 and was then dropped on itself. Whatever the drags did to
    // the image, it must end up as a child of the slot that shows it.
    EXPECT_EQ(editor->ActiveCommandSlots()[3]->CurrentImage()->transform()->parent(),
              editor->ActiveCommandSlots()[3]->transform());
}

TEST_F(CodingEditorTest, RunPulsesAtTheMinimumAndIsOffWithAnEmptyRow) {
    // With a minimum of 2 the first arrow leaves the pulse off and the second turns it on.
    // Emptying one slot brings the count back to 1 and stops it again.
    Open(R"({"MinArrowsAmountForHint": 2})");
    touch->Tap(Arrow(U));
    EXPECT_FALSE(editor->RunPulseOn());
    touch->Tap(Arrow(U));
    EXPECT_TRUE(editor->RunPulseOn());
    touch->Tap(Slot(0));
    EXPECT_FALSE(editor->RunPulseOn());
    // One arrow is enough to run, although it is too few for the pulse; the button goes off when
    // the last slot is emptied.
    EXPECT_TRUE(editor->RunButton()->interactable());
    touch->Tap(Slot(1));
    EXPECT_FALSE(editor->RunButton()->interactable());
}

TEST_F(CodingEditorTest, ALockedArrowIsRefusedAndHintsShowInTheFirstSlots) {
    Open(R"({"LockedArrows": ["Left"], "Hints": ["Right", "Up"]})");
    touch->Tap(Arrow(L));
    Drag(Arrow(L), Slot(0));
    // Both ways into the row, tap and drag, must refuse the locked arrow. The two hints do not
    // count as commands either, or the row would not be empty.
    EXPECT_TRUE(row->IsEmpty());
    for (auto& a : editor->DraggableCommands()) EXPECT_EQ(a->IsLocked(), a->Direction() == L);
    // The hint shown in slot 0 does not occupy it, so the first arrow tapped still goes there.
    touch->Tap(Arrow(R));
    EXPECT_THAT(row->Slots(), ElementsAre(R, N, N, N, N));
}

TEST_F(CodingEditorTest, NothingIsTakenOutsideCodingMode) {
    Open();
    // The mode is changed after the editor is up, so the taps and drags must check it when they
    // happen.
    game->Resolve<vc::IGameModeSetter>()->Update(vc::GameMode::Transition);
    touch->Tap(Arrow(U));
    Drag(Arrow(R), Slot(0));
    EXPECT_TRUE(row->IsEmpty());
}

TEST_F(CodingEditorTest, TheIndicatorSkipsEmptySlotsAndShakesAfterAFailedMove) {
    Open();
    for (auto d : {U, U}) touch->Tap(Arrow(d));
    touch->Tap(Slot(0));
    touch->Tap(Arrow(R));  // into slot 0 again
    // Written straight into slot 3, since a tap would have filled the gap at slot 2 that this test
    // needs.
    row->TryAdd(L, 3);     // slots R, U, -, L, -
    auto progress = game->Resolve<vc::ICharacterProgressInvoker>();
    auto* indicator = editor->CommandIndicator();
    progress->MoveToNextTile(false);
    EXPECT_EQ(editor->CurrentInstructionIndex(), 0);
    progress->MoveToNextTile(false);
    EXPECT_EQ(editor->CurrentInstructionIndex(), 1);
    Seconds(0.5);
    progress->MoveToNextTile(true);
    EXPECT_EQ(editor->CurrentInstructionIndex(), 3);  // slot 2 is empty
    // By now the indicator stands at slot 3. The same x is checked again a second later, so a
    // shake that left it displaced would fail.
    Seconds(0.35);
    const float x = editor->ActiveCommandSlots()[3]->transform()->position().x;
    EXPECT_NEAR(indicator->position().x, x, 1e-3);
    Seconds(1);
    EXPECT_NEAR(indicator->position().x, x, 1e-3);  // the shake ends where it began
}

TEST_F(CodingEditorTest, AShortScreenWithSixSlotsDropsTheRowsDecorationAndLeftPadding) {
    // A 4:3 screen, set before Open so that the editor is built for it. Five slots keep the left
    // padding of 40 and the decoration, the panel's first child; six lose both.
    engine::Screen::SetResolution(1600, 1200, true);
    for (int slots : {5, 6}) {
        Open(fmt::format(R"({{"BoardSize": {}}})", slots));
        EXPECT_EQ(editor->CommandsPanel()->padding().left(), slots == 6 ? 0 : 40) << slots;
        auto* decoration = editor->CommandsPanel()->transform()->GetChild(0)->sceneObject();
        EXPECT_EQ(decoration->activeSelf(), slots == 5) << slots;
        // The old scene is destroyed and a frame run before the next pass composes a new one.
        engine::Object::Destroy(scene);
        Frames(1);
    }
}

TEST_F(CodingEditorTest, FewerSlotsThanTheBoardSizeIsAnErrorNamingTheChallenge) {
    // The window template has six slots, so a board of eight asks for two more than exist. The
    // editor reports it and carries on with the six.
    Open(R"({"BoardSize": 8})");
    EXPECT_TRUE(log.Matches("6 slots for the 8 of Level_1_1\\(Clone\\)"));
    EXPECT_EQ(editor->ActiveCommandSlots().size(), 6u);
}

TEST_F(CodingEditorTest, HoldingAnArrowHoldsTheHintsAndReleasingStartsAFullDelay) {
    Open();
    auto* timer = boardRoot->GetComponentInChildren<vc::Coding::PlayerInactionController>();
    ASSERT_NE(timer, nullptr);
    int hints = 0;
    auto sub = timer->OnFinished.Subscribe([&] { ++hints; });
    // Started by hand, so that the drag below has a running timer to stop.
    timer->RestartTimer();
    touch->DragStart(Arrow(U), Arrow(U));
    ASSERT_NE(editor->GetComponent<vc::Ui::Coding::CommandsSelector>()->Held(), nullptr);
    EXPECT_FALSE(timer->IsTiming());
    // Longer than the full delay: a timer that kept counting during the hold would fire here.
    Seconds(10);
    EXPECT_EQ(hints, 0);
    Game::Interaction::Touch::TouchInfo end;
    end.SetCurrentPos({100, 1000});
    touch->dragEnds.Invoke(end);
    // The hint comes between 7.9 and 8.1 seconds after the release, so the ten seconds of holding
    // were not counted towards it.
    Seconds(7.9);
    EXPECT_EQ(hints, 0);
    Seconds(0.2);
    EXPECT_EQ(hints, 1);
}

TEST_F(CodingEditorTest, TheFingerShowsTheOnboardingsDragAndThePaletteOtherwise) {
    for (bool onboarding : {true, false}) {
        Open("{}", onboarding);
        auto* finger = editor->OnboardingFinger();
        ASSERT_NE(finger, nullptr);
        EXPECT_EQ(finger->IsActive(), onboarding);
        auto* right = editor->DraggableCommands()[1].get();
        // The resting scale is taken before the hint, as the pulse is judged by its growth over
        // it.
        const auto rest = right->transform()->localScale();
        // The same call must choose the finger during the onboarding and the palette's pulse
        // otherwise, never both.
        editor->ShowInactionHint();
        Seconds(0.4);
        const bool pulsed = right->transform()->localScale().x > rest.x + 0.01f;
        EXPECT_EQ(pulsed, !onboarding) << onboarding;
        if (onboarding) {
            EXPECT_EQ(finger->TargetDirection(), R);
            Seconds(1.2);  // the fade in and the jump
            auto* moved = editor->transform()->Find("Finger");
            EXPECT_NEAR(moved->position().x, Slot(0).x, 1);
        }
        engine::Object::Destroy(scene);
        Frames(1);
    }
}

TEST_F(CodingEditorTest, TheFingersJumpFollowsTheCanvasScale) {
    Open("{}", true);
    auto* finger = editor->OnboardingFinger();
    auto* canvas = editor->GetComponent<engine::Canvas>();
    // A scale of 1.5 gives 100, while 2 and 3 both give 200. 0.5 has no jump, which is answered
    // with -1 and an error in the log.
    for (auto [scale, power] : {std::pair{1.5f, 100}, {2.0f, 200}, {3.0f, 200}, {0.5f, -1}}) {
        canvas->SetScaleFactor(scale);
        EXPECT_EQ(finger->JumpPower(), power) << scale;
    }
    EXPECT_TRUE(log.Matches("No jump for the canvas scale 0.5"));
}

TEST_F(CodingEditorTest, AHintWithoutAPaletteArrowOrADirectionWithoutSpritesIsAnError) {
    // None is a direction that neither a palette arrow nor a pair of sprites stands for, so one
    // hint brings out both errors.
    Open(R"({"Hints": ["None"]})");
    EXPECT_TRUE(log.Matches("No palette arrow for the hint 0 in Level_1_1\\(Clone\\)"));
    EXPECT_TRUE(log.Matches("No arrow sprites for 0 in Level_1_1\\(Clone\\)"));
    touch->Tap(Arrow(U));  // the rest works
    EXPECT_THAT(row->Slots(), ElementsAre(U, N, N, N, N));
}

}  // namespace
