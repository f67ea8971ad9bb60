// The two minigames on the shipped canvas: round 1's counting, round 2's numeral and save, the
// next number, minigame 2's counts, choices, wrong drops, bar and screen views, and leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/analytics/analytics_service.h"
#include "core/services/service_container.h"
#include "engine/prefs/player_prefs.h"
#include "engine/random/random.h"
#include "engine/scene/scene_manager.h"
#include "tests/activities/shapes_counting/counting/counting_canvas.h"

namespace countingtest {
namespace {

// Stands in for the analytics service and keeps each screen view as one string, the screen name
// and the class name with a space between. Events are swallowed. The using line is needed because
// overriding one Send would otherwise hide the base class's other overloads.
class RecordingAnalytics : public Tamblin::Analytics::AnalyticsService {
public:
    using AnalyticsService::Send;
    void LogScreenView(const std::string& screenName,
                       const std::optional<std::string>& className) override {
        // A view without a class name ends in a space, which an expected string would have to
        // include.
        views.push_back(screenName + " " + className.value_or(""));
    }
    void Send(const ::Quillmoth::Analytics::AnalyticsEvent&) override {}
    std::vector<std::string> views;
};

class CountingMinigamesTest : public CountingCanvasTest {
protected:
    // The service container is reached through static calls and so is not tied to one test. The
    // recorder is added before any Load and removed in the destructor, so it does not stay
    // registered for later tests.
    CountingMinigamesTest() {
        Quillmoth::Core::ServiceContainer::AddService<Tamblin::Analytics::AnalyticsService>(
            analytics);
    }
    ~CountingMinigamesTest() override {
        Quillmoth::Core::ServiceContainer::RemoveService<Tamblin::Analytics::AnalyticsService>();
    }
    // Borrowed pointers in the manager's own order, valid only while the round keeps these
    // targets.
    std::vector<cs::DropTarget*> Targets() const {
        std::vector<cs::DropTarget*> targets;
        for (const auto& t : round1->_dropTargetManager->dropTargets()) targets.push_back(t.get());
        return targets;
    }
    // Returns what follows the prefix: a key ending in "number_03" gives "03" when the prefix ends
    // in "number_". Other keys are left out, so unrelated sounds do not disturb a comparison.
    static std::vector<std::string> Starting(const std::vector<std::string>& keys,
                                             const std::string& prefix) {
        std::vector<std::string> found;
        for (const auto& k : keys)
            if (k.rfind(prefix, 0) == 0) found.push_back(k.substr(prefix.size()));
        return found;
    }
    // The hero's name as it is spelled in the sound keys, needed because round 1 picks its hero
    // itself.
    std::string Hero(cs::eVorbo vorbo) const {
        return vorbo == cs::eVorbo::Zinni   ? "zinni"
               : vorbo == cs::eVorbo::Bunjo ? "bunjo"
                                            : "pibbo";
    }
    // Minigame 2 with `rounds` rounds of `items` numerals.
    static std::function<void(nlohmann::json&, nlohmann::json&)> Review(int rounds, int items) {
        // The two values are captured by copy, because the returned function runs after Review has
        // ended.
        return [rounds, items](nlohmann::json& ui, nlohmann::json&) {
            for (auto& child : ui["children"])
                if (child["name"] == "Data") {
                    auto& f = child["components"][0]["fields"];
                    f["_minigame2NumRounds"] = rounds;
                    f["_minigame2NumDispenserItems"] = items;
                }
        };
    }
    // A numeral is recognised by the address of its symbol in the game data. Only 1 to 3 are
    // tried, which is the shipped range, so any other symbol would be left out of the list.
    std::vector<int> OfferedNumerals() const {
        std::vector<int> numerals;
        for (const auto& item : minigame2->_dispenser->_pItems())
            for (int n = 1; n <= 3; ++n)
                if (item->_pDraggableSymbol()->_pSymbol() == data->GetNumberSymbol(n))
                    numerals.push_back(n);
        return numerals;
    }
    cs::DropTarget* ReviewTarget() const { return minigame2->_dropTarget.get(); }
    // Gives 0 when the target holds none of the three numerals, so a missing answer cannot pass
    // for a real number.
    int Answer() const {
        for (int n = 1; n <= 3; ++n)
            if (ReviewTarget()->_pSymbol() == data->GetNumberSymbol(n)) return n;
        return 0;
    }
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

TEST_F(CountingMinigamesTest, TheHeroCountsPlacementsInOrderThenRoundTwoFollows) {
    Load("1,2");
    flow->StartMinigame1_Round1(3);
    const std::string hero = Hero(round1->_pVorbo());
    // Time for the round to bring out its three targets and items before the first drag.
    Seconds(2.5);
    const auto targets = Targets();
    ASSERT_EQ(targets.size(), 3u);
    const auto& items = round1->_dispenser->_pItems();
    ASSERT_EQ(items.size(), 3u);
    TakePlays();
    // Onto the targets from the last to the first: the count still goes 1, 2, 3.
    for (int i = 0; i < 3; ++i) {
        // Item 0 goes to target 2, item 1 to target 1 and item 2 to target 0, so a count taken
        // from the target's place would be heard as 3, 2, 1.
        Drop(items[static_cast<std::size_t>(i)].get(),
             targets[static_cast<std::size_t>(2 - i)]->sceneObject());
        // The hero's number is looked for after a short wait, and the list is emptied at each
        // step, so each drop must bring exactly one number.
        Seconds(0.25);
        EXPECT_EQ(Starting(TakePlays(), "qxv_counting_vo_" + hero + "_number_"),
                  (std::vector<std::string>{"0" + std::to_string(i + 1)}));
    }
    EXPECT_EQ(round1->_pNumCorrectlyAssignedSymbols(), 3);
    Seconds(1);
    EXPECT_TRUE(round1->_confetti->activeSelf());
    // Kept in a variable because both the hero's voice and the sting are looked for in the same
    // stretch of sound.
    const auto cheer = TakePlays();
    EXPECT_NE(
        std::find(cheer.begin(), cheer.end(), "qxv_counting_vo_" + hero + "_celebrate_medium"),
        cheer.end());
    EXPECT_NE(std::find(cheer.begin(), cheer.end(), "qxv_counting_sfx_celebration_medium_sting"),
              cheer.end());
    // The rest of the celebration, after which round 2 opens by itself with the same three objects
    // to count.
    Seconds(4.1);
    EXPECT_EQ(flow->activeScreen(), round2);
    EXPECT_FALSE(round1->_confetti->activeSelf());
    EXPECT_EQ(round2->_pSymbolsToCount().size(), 3u);
}

TEST_F(CountingMinigamesTest, OneObjectCompletesRoundOneAtTheFirstDrop) {
    Load("");
    // Called without a number, so the flow has to choose one; with nothing stored that is 1.
    flow->StartMinigame1_Round1();
    EXPECT_EQ(round1->_pNumSymbolsToCount(), 1);
    Seconds(2.5);
    Drop(round1->_dispenser->_pItems()[0].get(), Targets()[0]->sceneObject());
    Seconds(5.1);
    EXPECT_EQ(flow->activeScreen(), round2);
}

TEST_F(CountingMinigamesTest, TheNumeralSavesTheNumberAndOffersTheNext) {
    Load("");
    // Round 2 is entered directly with the picture, hero and number it needs, which skips round 1
    // and fixes the hero whose voice is checked.
    flow->StartMinigame1_Round2(data->GetRandomObjectSymbol(), cs::eVorbo::Bunjo, 1);
    Seconds(3);
    TakePlays();
    Drop(ItemOf(round2->_dispenser.get(), 1), round2->_dropTarget->sceneObject());
    // Checked with no time passed since the drop: the number is saved at once, so leaving during
    // the celebration does not lose it.
    EXPECT_EQ(engine::PlayerPrefs::GetString(cs::SaveData::SAVE_KEY__COMPLETED_NUMBERS), "1");
    EXPECT_EQ(Starting(TakePlays(), "qxv_counting_vo_bunjo_number_"),
              (std::vector<std::string>{"01"}));
    Seconds(5.6);
    ASSERT_TRUE(round2->_btnNextNumber->sceneObject()->activeSelf());
    EXPECT_TRUE(round2->_btnNextNumber->interactable());
    round2->OnBtnNextNumber();
    // The button goes dead as soon as it is used, so it cannot be pressed again during the 1.6 s
    // before the next round is checked.
    EXPECT_FALSE(round2->_btnNextNumber->interactable());
    Seconds(1.6);
    EXPECT_EQ(flow->activeScreen(), round1);
    // 1 has just been saved, so the next uncompleted number is 2.
    EXPECT_EQ(round1->_pNumSymbolsToCount(), 2);
}

TEST_F(CountingMinigamesTest, TheLastNumberGoesBackToTheMenuWithACheer) {
    Load("1,2");
    // 3 is the last gap in the range. Completing it leaves no next number, so the button stays
    // hidden and the screen goes back to the menu by itself.
    flow->StartMinigame1_Round2(data->GetRandomObjectSymbol(), cs::eVorbo::Pibbo, 3);
    Seconds(3);
    Drop(ItemOf(round2->_dispenser.get(), 3), round2->_dropTarget->sceneObject());
    Seconds(5.6);
    EXPECT_FALSE(round2->_btnNextNumber->sceneObject()->activeSelf());
    Seconds(2);
    EXPECT_EQ(flow->activeScreen(), menu);
    Seconds(0.3);
    EXPECT_EQ(party->celebrations.size(), 1u);
    EXPECT_TRUE(save->_pAreAllNumbersComplete());
}

TEST_F(CountingMinigamesTest, ANumberWithoutANumeralReturnsWithoutSaving) {
    // The range is widened to 4 but no fourth numeral is added, so round 1 can count to 4 while
    // round 2 has nothing to offer.
    Load("1,2,3", [](nlohmann::json& ui, nlohmann::json&) {
        for (auto& child : ui["children"])
            if (child["name"] == "Data") child["components"][0]["fields"]["_maxNumberToShow"] = 4;
    });
    flow->StartMinigame1_Round1(4);
    Seconds(5.5);
    Drop(round1->_dispenser->_pItems()[0].get(), Targets()[0]->sceneObject());
    for (std::size_t i = 1; i < 4; ++i)
        Drop(round1->_dispenser->_pItems()[i].get(), Targets()[i]->sceneObject());
    Seconds(5.2);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "No number set up for number 4")) << log.Dump();
    Frames(2);
    // The flow falls back to the menu without success: 4 is not saved, the stored string is
    // unchanged and the heroes do not cheer.
    EXPECT_EQ(flow->activeScreen(), menu);
    EXPECT_FALSE(save->IsNumberComplete(4));
    EXPECT_EQ(engine::PlayerPrefs::GetString(cs::SaveData::SAVE_KEY__COMPLETED_NUMBERS), "1,2,3");
    Seconds(0.3);
    EXPECT_TRUE(party->celebrations.empty());
}

TEST_F(CountingMinigamesTest, RoundCountsUseEachCompletedNumberOncePerPass) {
    for (int seed = 1; seed <= 8; ++seed) {
        // Seeded before Load, so draws made while the canvas starts up are repeatable too.
        engine::Random::InitState(seed);
        Load("3,1,2", Review(5, 2));
        flow->StartMinigame2();
        const auto counts = minigame2->_pNumSymbolsForRounds();
        ASSERT_EQ(counts.size(), 5u);
        // With three completed numbers and five rounds, the first three rounds use each number
        // once. Rounds 4 and 5 come from the second pass and so must differ from each other.
        EXPECT_EQ(std::set<int>(counts.begin(), counts.begin() + 3), (std::set<int>{1, 2, 3}));
        EXPECT_NE(counts[3], counts[4]);
    }
}

TEST_F(CountingMinigamesTest, EachRoundOffersItsCountAndOtherCompletedNumbers) {
    struct Case {
        std::string stored;
        int items;
        std::size_t offered;
    };
    // The offer is the smaller of the item setting and the count of completed numbers: "1,3" with
    // 4 items gives 2, and "2" with 3 items gives only the answer itself.
    for (const Case& c :
         {Case{"1,2,3", 2, 2}, Case{"1,2,3", 3, 3}, Case{"2", 3, 1}, Case{"1,3", 4, 2}}) {
        Load(c.stored, Review(2, c.items));
        flow->StartMinigame2();
        Seconds(0.9);
        const auto offered = OfferedNumerals();
        EXPECT_EQ(offered.size(), c.offered) << c.stored;
        // The right numeral must be there exactly once: without it the round could not be solved,
        // and twice would give two right answers.
        EXPECT_EQ(std::count(offered.begin(), offered.end(), minigame2->_pNumSymbols()), 1)
            << c.stored;
        for (int n : offered) EXPECT_TRUE(save->IsNumberComplete(n)) << n;
        // The target's numeral, the round's number and the count of objects shown must all agree.
        EXPECT_EQ(Answer(), minigame2->_pNumSymbols());
        EXPECT_EQ(minigame2->_pSymbolsToCount().size(),
                  static_cast<std::size_t>(minigame2->_pNumSymbols()));
    }
}

TEST_F(CountingMinigamesTest, AWrongNumeralSpringsBackAndTheRightOneIsSignalled) {
    Load("1,2", Review(2, 2));
    flow->StartMinigame2();
    Seconds(4);
    const int answer = Answer();
    // 1 and 2 are the only completed numbers and both are offered, so the wrong numeral is simply
    // the other one.
    const int wrong = answer == 1 ? 2 : 1;
    TakePlays();
    Drop(ItemOf(minigame2->_dispenser.get(), wrong), ReviewTarget()->sceneObject());
    auto plays = TakePlays();
    EXPECT_NE(std::find(plays.begin(), plays.end(), "qxv_counting_sfx_drop_incorrect"),
              plays.end());
    EXPECT_EQ(ReviewTarget()->_pAttachedDraggableSymbol(), nullptr);
    // Sounds up to 0.45 s are dropped and the next 0.1 s is searched, so the signal must fall
    // about half a second after the wrong drop. One that came earlier would be thrown away and
    // fail the test.
    Seconds(0.45);
    TakePlays();
    Seconds(0.1);
    plays = TakePlays();
    EXPECT_NE(std::find(plays.begin(), plays.end(), "qxv_counting_sfx_symbol_signal"), plays.end());
    // The target still accepts a numeral after the wrong one was turned away.
    Drop(ItemOf(minigame2->_dispenser.get(), answer), ReviewTarget()->sceneObject());
    EXPECT_NE(ReviewTarget()->_pAttachedDraggableSymbol(), nullptr);
}

TEST_F(CountingMinigamesTest, TheBarFillsRoundByRoundAndTheGameEndsWithSuccess) {
    Load("1,2", Review(2, 2));
    flow->StartMinigame2();
    // The view is logged as soon as the minigame starts, with the active scene's name in the place
    // of the class name.
    EXPECT_EQ(analytics->views,
              (std::vector<std::string>{"stem_counting_minigame " +
                                        engine::SceneManager::GetActiveScene().name()}));
    auto* slider = minigame2->_progressBar->_slider.get();
    Seconds(4);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    Drop(ItemOf(minigame2->_dispenser.get(), Answer()), ReviewTarget()->sceneObject());
    // The pauses between the drop and the next round add up to 2.35 s, including a small margin.
    // If the screen's timing changes, these sums have to change with it.
    Seconds(1.5 + 0.25 + 0.5 + 0.1);
    EXPECT_EQ(minigame2->_pRoundNumber(), 2);
    Seconds(0.6);
    // One of two rounds is done, so the bar stands at 1 / 2.
    EXPECT_NEAR(slider->value(), 0.5f, 1e-4);
    Seconds(3);
    Drop(ItemOf(minigame2->_dispenser.get(), Answer()), ReviewTarget()->sceneObject());
    Seconds(0.6);
    // The bar is full before the closing celebration starts, not only when the screen is left.
    EXPECT_NEAR(slider->value(), 1.0f, 1e-4);
    // The closing steps take 7.2 s in all, after which the menu is back and has logged its own
    // screen view.
    Seconds(1 + 0.5 + 4 + 0.5 + 1.2);
    EXPECT_EQ(flow->activeScreen(), menu);
    EXPECT_EQ(analytics->views.back(),
              "playpack_Counting " + engine::SceneManager::GetActiveScene().name());
    Seconds(0.3);
    EXPECT_EQ(party->celebrations.size(), 1u);
    // The review changes no progress.
    EXPECT_EQ(engine::PlayerPrefs::GetString(cs::SaveData::SAVE_KEY__COMPLETED_NUMBERS), "1,2");
}

TEST_F(CountingMinigamesTest, WithoutACompletedNumberTheReviewDoesNotStart) {
    Load("");
    flow->StartMinigame2();
    // Stored progress is empty, so there is no number to review. A warning is logged, nothing is
    // dispensed and the menu comes back without a cheer.
    EXPECT_TRUE(log.Has(engine::LogType::Warning,
                        std::string(screens::Screen_Minigame2::kNoCompletedNumberWarning)))
        << log.Dump();
    Frames(2);
    EXPECT_EQ(flow->activeScreen(), menu);
    EXPECT_TRUE(minigame2->_dispenser->_pItems().empty());
    Seconds(0.3);
    EXPECT_TRUE(party->celebrations.empty());
}

TEST_F(CountingMinigamesTest, BackAtAnyStepStopsTheScreensRoutines) {
    Load("1,2", Review(2, 2));
    struct Step {
        const char* name;
        std::function<void()> start;
        float after;
    };
    // Each time is meant to leave the screen in the middle of something, an intro or a running
    // round. All steps share one canvas, so a routine left over from one could also disturb the
    // next.
    const std::vector<Step> steps = {
        {"round 1 intro", [&] { flow->StartMinigame1_Round1(2); }, 0.5f},
        {"round 2 intro",
         [&] { flow->StartMinigame1_Round2(data->GetRandomObjectSymbol(), cs::eVorbo::Zinni, 2); },
         1.0f},
        {"review intro", [&] { flow->StartMinigame2(); }, 0.6f},
        {"review round", [&] { flow->StartMinigame2(); }, 2.5f},
    };
    for (const auto& step : steps) {
        step.start();
        Seconds(step.after);
        // Remembered before going back, because afterwards the active screen is the menu and the
        // one just left could not be checked.
        auto* active = flow->activeScreen();
        ASSERT_NE(active, nullptr) << step.name;
        flow->GoToCountingSubMenu(false);
        EXPECT_EQ(flow->activeScreen(), menu) << step.name;
        EXPECT_FALSE(active->sceneObject()->activeSelf()) << step.name;
        // Drops what was played up to the moment of leaving, so a pop found below can only come
        // from after it.
        TakePlays();
        // Long enough for a routine that was not stopped to show itself, by popping objects in or
        // by switching to another screen.
        Seconds(8);
        EXPECT_EQ(flow->activeScreen(), menu) << step.name;
        for (const auto& key : TakePlays())
            EXPECT_EQ(key.find("qxv_counting_sfx_pop"), std::string::npos)
                << step.name << ": " << key;
    }
    // None of the screens left half way may have added a number to the progress.
    EXPECT_EQ(engine::PlayerPrefs::GetString(cs::SaveData::SAVE_KEY__COMPLETED_NUMBERS), "1,2");
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0) << log.Dump();
}

}  // namespace
}  // namespace countingtest
