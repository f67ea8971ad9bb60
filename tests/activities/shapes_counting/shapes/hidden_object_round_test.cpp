// Round 3 on its shipped screen: the panel by the screen's rounded aspect ratio, the hero taking
// turns, the intro lines, finds and decoys, the completion's glide and celebration, the next
// button's return with success, back during the search, and a shape without a picture.
#include <gtest/gtest.h>

#include "activities/shapes_counting/shapes/hidden_object_panel_layout.h"
#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform_utility.h"
#include "tests/activities/shapes_counting/shapes/rounds23_fixture.h"

namespace rounds23test {
namespace {

namespace hos = shapes::Screens::HiddenObjectScreen;

// Plays the third round from its start by the flow to its exit and checks sounds, movement and
// results at set times. Start_Round3 picks the hero, makes the panel at the first start and spawns
// the picture; taps then lead to finds, and the last find to the glide, the celebration and the
// next button. Each way out adds a value to exits, true for success and false otherwise. Marks
// split the record of sounds into stretches, so the order of Mark, taps and Seconds matters.
class HiddenObjectRoundTest : public RoundScreensTest {
protected:
    // Asked anew at each use, because every start replaces the picture. It needs a panel, which
    // exists only after the first start.
    hos::HiddenObjectPicture* Picture() const { return round3->_pPanel()->_pHiddenObjectPicture(); }
    // A tap where the object stands (the overlay's ray goes straight into the screen there).
    void TapObject(const std::string& name) {
        auto* picture = Picture();
        auto* object = picture->transform()->Find(name);
        // A failed assertion leaves only this helper; the test that called it goes on.
        ASSERT_NE(object, nullptr) << name;
        engine::Vector3 at = object->position();
        engine::PointerEventData event;
        event.position = {at.x, at.y};
        // Hands the click straight to the picture, past the event system. The way from a real
        // touch has its own test below.
        picture->OnPointerClick(event);
    }
};

TEST_F(HiddenObjectRoundTest, FindingEveryObjectCelebratesAndTheNextButtonReturnsWithSuccess) {
    auto mark = Mark();
    flow->Start_Round3("Circle");
    EXPECT_EQ(round3->_pVorbo(), eVorbo::Pibbo);
    // 16:9 is 1.78, which rounds to 2 and so picks the Wide panel.
    EXPECT_TRUE(log.Has("Hidden objects: aspect ratio 1.78")) << log.Dump();
    ASSERT_NE(round3->_pPanel(), nullptr);
    EXPECT_EQ(round3->_pPanel()->_pPanelType(), hos::HiddenObjectPanelType::Wide);
    ASSERT_NE(Picture(), nullptr);
    EXPECT_EQ(Picture()->_pSymbol(), "Circle");
    // The checks at 1.9 s and 2.1 s enclose the moment of the first intro line; the plural line
    // has followed by 3.6 s.
    Seconds(1.9);
    EXPECT_EQ(CountSince(mark, "pibbo_look"), 0);
    Seconds(0.2);
    EXPECT_EQ(CountSince(mark, "pibbo_look"), 1);
    Seconds(1.5);
    EXPECT_EQ(CountSince(mark, "pibbo_circles"), 1);

    mark = Mark();
    // The decoy gives only the wrong-tap sound, while each find gives the correct-tap sound and
    // then the shape's name.
    TapObject("Decoy_Square");
    TapObject("Circle1");
    TapObject("Circle2");
    EXPECT_EQ(PlayedSince(mark),
              (std::vector<std::string>{"tap_wrong", "tap_correct", "pibbo_circle", "tap_correct",
                                        "pibbo_circle"}));
    // Taken before the last find, because that find sets the glide going.
    engine::Vector3 before = Picture()->transform()->position();
    TapObject("Circle3");
    EXPECT_TRUE(Picture()->_pIsCompleted());
    mark = Mark();
    Seconds(1.6);  // the hint fades from 1.25 s, the picture glides to the panel's middle
    EXPECT_EQ(CountSince(mark, "pibbo_celebrate"), 0);
    // Brings the time since the last find to 1.8 s, so the celebration begins between 1.6 s and
    // here.
    Seconds(0.2);
    EXPECT_EQ(CountSince(mark, "pibbo_celebrate"), 1);
    EXPECT_EQ(CountSince(mark, "sting"), 1);
    EXPECT_TRUE(round3->_confetti->activeSelf());
    engine::Vector3 after = Picture()->transform()->position();
    EXPECT_FLOAT_EQ(after.x, round3->_pPanel()->transform()->position().x);
    EXPECT_FLOAT_EQ(after.y, before.y);  // the wide layout keeps the picture's height
    EXPECT_FALSE(round3->_pPanel()->_btnVorboHiddenShape->interactable());
    EXPECT_EQ(CountSince(mark, "zinni_another"), 0);

    // 1.6 + 0.2 + 3.9 makes 5.7 s after the last find, just before the button has grown, so its
    // scale is still zero.
    Seconds(3.9);
    EXPECT_EQ(round3->_btnNextShape->transform()->localScale(), engine::Vector3::zero());
    Seconds(0.5);  // 5.75 s after the last find it has grown
    EXPECT_EQ(round3->_btnNextShape->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(CountSince(mark, "pop"), 1);
    engine::Ref<hos::HiddenObjectPicture> picture(Picture());
    round3->_btnNextShape->onClick().Invoke();
    // The exit doesn't come with the click itself but within the next 0.3 s.
    EXPECT_TRUE(exits.empty());
    Seconds(0.3);
    EXPECT_EQ(exits, (std::vector<bool>{true}));
    EXPECT_FALSE(picture);
    EXPECT_FALSE(round3->sceneObject()->activeSelf());
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

TEST_F(HiddenObjectRoundTest, AFingerOnTheScreenFindsTheObjectUnderIt) {
    // Touches reach the picture through an event system, so this test needs one in the scene.
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    flow->Start_Round3("Circle");
    Frames(2);
    canvas->GetComponent<engine::Canvas>()->PlaceOnScreen();
    auto touch = [&](const std::string& name) {
        engine::Vector3 at = Picture()->transform()->Find(name)->position();
        // With no camera given, the position is converted as for an overlay canvas, whose world
        // units are screen pixels.
        engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(nullptr, at);
        // Press and release each get a frame of their own, because input is read once per frame
        // and a click needs to see both.
        engine::Input::SimulateTouch(0, engine::TouchPhase::Began, screen);
        Frames(1);
        engine::Input::SimulateTouch(0, engine::TouchPhase::Ended, screen);
        Frames(1);
    };
    auto mark = Mark();
    touch("Decoy_Triangle");
    touch("Circle2");
    EXPECT_EQ(PlayedSince(mark),
              (std::vector<std::string>{"tap_wrong", "tap_correct", "pibbo_circle"}));
    // A found object is switched off as a target, so it can't be found a second time.
    EXPECT_FALSE(
        Picture()->transform()->Find("Circle2")->GetComponent<hos::HiddenObject>()->_pIsEnabled());
}

TEST_F(HiddenObjectRoundTest, HeroesTakeTurnsAndThePanelIsKept) {
    std::vector<eVorbo> heroes;
    // The round is started three times without leaving it, so each start has to replace the
    // picture and pass the turn to the other hero.
    for (const char* shape : {"Circle", "Square", "Circle"}) {
        flow->Start_Round3(shape);
        heroes.push_back(round3->_pVorbo());
        EXPECT_EQ(Picture()->_pSymbol(), shape);
        EXPECT_EQ(Picture()->_pVorbo(), round3->_pVorbo());
        Frames(1);
    }
    EXPECT_EQ(heroes, (std::vector<eVorbo>{eVorbo::Pibbo, eVorbo::Zinni, eVorbo::Pibbo}));
    // One panel, made at the first start: the ratio is logged once.
    EXPECT_EQ(round3->_pPanel()->transform()->parent()->childCount(), 1u);
    int ratios = 0;
    // The ratio is logged when the panel is chosen, so a single message means that the later
    // starts kept the panel.
    for (const auto& message : log.Messages())
        if (message.find("aspect ratio") != std::string::npos) ++ratios;
    EXPECT_EQ(ratios, 1);
}

TEST_F(HiddenObjectRoundTest, AFourToThreeScreenTakesTheHighPanel) {
    // The resolution must be set before the first start, since the panel is chosen there and then
    // kept. 2048 / 1536 is 1.33, which rounds to 1.
    engine::Screen::SetResolution(2048, 1536, true);
    flow->Start_Round3("Circle");
    EXPECT_TRUE(log.Has("Hidden objects: aspect ratio 1.33")) << log.Dump();
    EXPECT_EQ(round3->_pPanel()->_pPanelType(), hos::HiddenObjectPanelType::High);
}

TEST_F(HiddenObjectRoundTest, BackDuringTheSearchStopsTheLinesAndReturnsWithoutSuccess) {
    flow->Start_Round3("Circle");
    // One second in, the first intro line at about 2 s is still to come.
    Seconds(1);
    // This find also starts the 9.5 s wait for Zinni's request, a further line that leaving has to
    // cancel.
    TapObject("Circle1");
    engine::Ref<hos::HiddenObjectPicture> picture(Picture());
    auto mark = Mark();
    round3->OnBtnBack();
    // Back exits at once, unlike the next button.
    EXPECT_EQ(exits, (std::vector<bool>{false}));
    // 12 s is longer than the intro lines and the 9.5 s wait, so a line left pending would have
    // been heard.
    Seconds(12);
    EXPECT_FALSE(picture);  // gone with the panel's disabling
    EXPECT_EQ(CountSince(mark, "pibbo_look"), 0);
    EXPECT_EQ(CountSince(mark, "pibbo_circles"), 0);
    EXPECT_EQ(CountSince(mark, "zinni_another"), 0);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0) << log.Dump();
}

TEST_F(HiddenObjectRoundTest, LeavingTheSceneDuringTheGlideLeavesNoExceptionBehind) {
    flow->Start_Round3("Circle");
    Seconds(1);
    for (const char* name : {"Circle1", "Circle2", "Circle3"}) TapObject(name);
    // At 1.4 s the glide is under way and the celebration hasn't started.
    Seconds(1.4);
    engine::Ref<shapes::Screens::Screen_Round3> screen(round3);
    // Loading an empty scene destroys the screen with its steps half done; the reference shows
    // that it is gone.
    LoadScene("Elsewhere", [](engine::Scene) {});
    EXPECT_FALSE(screen);
    // Runs to 9.4 s after the last find, past the 5.75 s of the next button, so each later step
    // has had its chance to touch a destroyed object.
    Seconds(8);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

TEST_F(HiddenObjectRoundTest, AShapeWithoutPictureIsAnErrorAndTheMenuWithoutSuccess) {
    auto mark = Mark();
    flow->Start_Round3("Triangle");
    EXPECT_TRUE(
        log.Has(engine::LogType::Error, "No hidden-object picture for the shape \"Triangle\""))
        << log.Dump();
    // The exit without success comes within the start call itself, before any time has passed.
    EXPECT_EQ(exits, (std::vector<bool>{false}));
    EXPECT_FALSE(round3->sceneObject()->activeSelf());
    // 4 s outlasts the intro's first line at about 2 s, which must not be heard after the round
    // was given up.
    Seconds(4);
    EXPECT_EQ(CountSince(mark, "pibbo_look"), 0);
    // Only exceptions are ruled out here, as the missing picture is itself logged as an error.
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0) << log.Dump();
}

}  // namespace
}  // namespace rounds23test
