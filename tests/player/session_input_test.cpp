// The input commands against a scene built in code: a camera, objects drawn where it sees them,
// an interface panel on an overlay canvas, the level touch service over the scene's touch
// actions, and the app's navigation stack.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/input/player_input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "interaction/touch/touch_controls_asset.h"
#include "interaction/touch/touch_input_composite.h"
#include "interaction/touch/touch_input_service.h"
#include "player/log_record.h"
#include "player/session.h"
#include "tests/kit/world_test.h"
#include "ui/navigation/navigation_service.h"

using namespace engine;
using namespace player;
using Game::Interaction::Touch::TouchInfo;
using Game::Interaction::Touch::TouchInputConfig;
using Game::Interaction::Touch::TouchInputService;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Steps the touch service each frame, as the game scene's update service does.
class TouchTicker : public GameBehaviour {
public:
    // Borrowed from the fixture, which owns the service. Update() uses it unchecked, so it must be
    // set before the first frame runs.
    TouchInputService* service = nullptr;
    void Update() override { service->OnUpdate(); }
};

// One callback from the touch service: kind is "tap", "start", "drag" or "end", and info is a copy
// of the touch as it was at that moment.
struct Seen {
    std::string kind;
    TouchInfo info;
};

// Builds one scene for each test, plays session text against it and collects in seen what the
// level's touch service reports. Tests that need the interface's own pointer routing add a
// RoutedCanvas.
class SessionInputTest : public testkit::WorldTest {
protected:
    LogRecord record;
    std::unique_ptr<TouchInputService> touch;
    std::vector<Seen> seen;

    void SetUp() override {
        Game::Interaction::Touch::TouchInputComposite::Register();
        LoadScene("SCN_Touch", [](Scene) {});
        // The camera stands at z = -10 and looks towards the origin. Box is therefore in the
        // middle of the screen, Far is off to the side and Behind, at z = -20, is at its back.
        auto* camera = Spawn<Camera>("Main Camera");
        camera->sceneObject()->SetTag("MainCamera");
        camera->transform()->SetPosition({0, 0, -10});
        Drawn("Box", {0, 0, 0});
        Drawn("Far", {100, 0, 0});
        Drawn("Behind", {0, 0, -20});
        // Inactive but existing, so that a command can be seen to tell "is inactive" from "no
        // scene object".
        Drawn("Hidden", {0, 0, 0})->SetActive(false);
        // Has no rectangle, renderer or collider, so there is no point at which a touch could
        // land.
        SceneObject::Create("Bare");

        auto* canvas = SceneObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        Panel(canvas, "Panel", {300, 200});
        Panel(canvas, "Closed", {300, 200})->SetActive(false);

        auto* input = Spawn<PlayerInput>("Input");
        input->SetActions(Game::Interaction::Touch::CreateTouchControlsAsset());
        auto* config = ConfigAsset::CreateInstance<TouchInputConfig>();
        // A drag must get past these values to be reported as one. The drag from Box to x = 1200
        // covers 240 pixels in 0.25 seconds, while a tap stays on one point.
        config->HighLevelTouch.DeltaToStartDragging = 10;
        config->HighLevelTouch.MinTimeToStartDragging = 0.05f;
        touch = std::make_unique<TouchInputService>(input, config);
        // Makes a callback that stores its own kind with each touch. The TouchInfo arrives by
        // reference and is copied, so later changes to it do not alter what was seen. The kinds
        // are literals, so keeping the bare pointer is enough.
        auto keep = [this](const char* kind) {
            return [this, kind](TouchInfo& t) { seen.push_back({kind, t}); };
        };
        touch->AddTapEvent(keep("tap"));
        touch->AddDragStartEvent(keep("start"));
        touch->AddDragPerformedEvent(keep("drag"));
        touch->AddDragEndEvent(keep("end"));
        Spawn<TouchTicker>("Ticker")->service = touch.get();
    }

    // The renderer is what gives the object a place on screen to tap. Names need not be unique: a
    // second "Box" is addressed as Box#2.
    static SceneObject* Drawn(const std::string& name, Vector3 at) {
        auto* go = SceneObject::Create(name);
        go->AddComponent<Renderer>();
        go->transform()->SetPosition(at);
        return go;
    }
    // A rectangle of 100 by 50 whose position is set after it joins the canvas; a tap on it lands
    // at that position in pixels. It draws nothing and takes no presses until a test adds an Image
    // or a Button.
    static SceneObject* Panel(SceneObject* canvas, const std::string& name, Vector2 at) {
        auto* go = SceneObject::CreateWith<RectTransform>(name);
        go->transform()->SetParent(canvas->transform());
        auto* rect = static_cast<RectTransform*>(go->transform());
        rect->SetSizeDelta({100, 50});
        rect->SetPosition({at.x, at.y, 0});
        return go;
    }

    // An event system and a canvas on the screen: what the interface's pointer routing needs.
    SceneObject* RoutedCanvas(const std::string& name) {
        Spawn<EventSystem>("EventSystem");
        auto* go = SceneObject::CreateWith<RectTransform>(name);
        go->AddComponent<Canvas>()->PlaceOnScreen();
        return go;
    }

    // The name "t.session" is what failure messages start with, followed by the line number. Each
    // call gets a fresh runner, but the world, the record and seen carry over, so later calls in a
    // test build on earlier ones. Parse errors only record a failure, since ASSERT cannot be used
    // in a function that returns a value.
    SessionResult Play(std::string_view text) {
        auto parsed = ParseSession(text, "t.session");
        EXPECT_TRUE(parsed.ok()) << ::testing::PrintToString(parsed.errors);
        SessionRunner runner(world, record);
        return runner.Run(parsed.session);
    }
    // Merges neighbours of the same kind, so a drag of many moves reads start, drag, end. Two taps
    // in a row would also read as one; tests that care about the number look at seen.size().
    std::vector<std::string> Kinds() const {
        std::vector<std::string> out;
        for (const auto& s : seen)
            if (out.empty() || out.back() != s.kind) out.push_back(s.kind);
        return out;
    }
};

TEST_F(SessionInputTest, TapsLandWhereTheirTargetIsDrawn) {
    struct Row {
        const char* command;
        Vector2 at;
    };
    const Row rows[] = {
        {"tap Box", {960, 540}},           // the main camera looks at its centre
        {"tap Canvas/Panel", {300, 200}},  // an overlay canvas is drawn in pixels
        {"tap-at 10 20", {10, 20}},
        {"tap-at 25% 50%", {480, 540}},  // of the 1920 x 1080 screen
    };
    for (const Row& row : rows) {
        // The rows share one scene, so touches from the row before are dropped first.
        seen.clear();
        int before = Time::frameCount();
        auto result = Play(row.command);
        ASSERT_EQ(result.exitCode, kExitPassed) << ::testing::PrintToString(result.messages);
        // The command steps the world by itself: no frames command is played, yet the count goes
        // up.
        EXPECT_EQ(Time::frameCount() - before, kTapFrames + 1) << row.command;
        ASSERT_EQ(seen.size(), 1u) << row.command;
        EXPECT_EQ(seen[0].kind, "tap");
        EXPECT_NEAR(seen[0].info.CurrentPos().x, row.at.x, 1e-3) << row.command;
        EXPECT_NEAR(seen[0].info.CurrentPos().y, row.at.y, 1e-3) << row.command;
        // The pointer must not move between press and release.
        EXPECT_EQ(seen[0].info.StartPos(), seen[0].info.CurrentPos()) << row.command;
    }
}

TEST_F(SessionInputTest, ATapClicksAButtonAndNeverReachesTheLevel) {
    SceneObject* go = RoutedCanvas("Canvas2");
    SceneObject* buttonObject = Panel(go, "Play", {600, 400});
    buttonObject->AddComponent<Image>();
    int clicks = 0;
    buttonObject->AddComponent<Button>()->onClick().AddListener([&] { ++clicks; });

    auto result = Play("tap Canvas2/Play");
    ASSERT_EQ(result.exitCode, kExitPassed) << ::testing::PrintToString(result.messages);
    EXPECT_EQ(clicks, 1);
    // Released over the interface: the level's touch service sees no tap.
    EXPECT_THAT(Kinds(), ::testing::IsEmpty());

    seen.clear();
    // The button is still there, but it spans only 550 to 650 by 375 to 425. The press at (960,
    // 540) misses it and goes through to the level, which shows that the earlier silence came from
    // the button and not from the canvas as a whole.
    result = Play("tap Box");
    ASSERT_EQ(result.exitCode, kExitPassed) << ::testing::PrintToString(result.messages);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(Kinds(), ElementsAre("tap"));
}

// "#N" picks the N-th active object of a name: among all objects for a name, among the
// children of the part before it for a part of a path.
TEST_F(SessionInputTest, ACountedTargetPicksOneOfSeveralOfOneName) {
    SceneObject* canvas = SceneObject::Find("Canvas");
    Panel(canvas, "Twin", {100, 100});
    // The inactive one sits between the two active ones, so Twin#2 must skip it and land at 500
    // instead of 200.
    Panel(canvas, "Twin", {200, 100})->SetActive(false);
    Panel(canvas, "Twin", {500, 100});
    struct Row {
        const char* command;
        float x;
    };
    for (Row row : {Row{"tap Twin", 100}, Row{"tap Twin#1", 100}, Row{"tap Twin#2", 500},
                    Row{"tap Canvas/Twin#2", 500}, Row{"tap /Canvas#1/Twin#2", 500}}) {
        seen.clear();
        auto result = Play(row.command);
        ASSERT_EQ(result.exitCode, kExitPassed) << ::testing::PrintToString(result.messages);
        ASSERT_EQ(seen.size(), 1u) << row.command;
        EXPECT_NEAR(seen[0].info.CurrentPos().x, row.x, 1e-3) << row.command;
    }
    // Three twins exist but only two are active. A count past the active ones is reported as no
    // object, not as an inactive one.
    auto result = Play("tap Canvas/Twin#3");
    EXPECT_THAT(result.messages, ElementsAre("FAILED: t.session:1: tap Canvas/Twin#3: no scene "
                                             "object 'Canvas/Twin#3'"));
}

// The listing names every object that takes taps so that a tap finds it again, and its point.
TEST_F(SessionInputTest, ListTargetsNamesWhatTakesTapsWithItsPoint) {
    SceneObject* menu = RoutedCanvas("Menu");
    Panel(menu, "Label", {50, 50});  // drawn, but takes no taps
    for (float x : {100.0f, 300.0f}) Panel(menu, "Play", {x, 60})->AddComponent<Button>();
    // Becomes Box#2 because the Box from SetUp comes first. That one has no collider and is not
    // listed, yet it still counts in the numbering; otherwise the listed name would lead a tap to
    // the wrong object.
    Drawn("Box", {0, 0, 0})->AddComponent<BoxCollider>();
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    record.AddOutput(out, "tmp");
    auto result = Play("list-targets Menu\nlist-targets");
    ASSERT_EQ(result.exitCode, kExitPassed) << ::testing::PrintToString(result.messages);
    // The file position after the last write is the length of the text, so it has to be read
    // before the rewind. The rewind also makes the switch from writing to reading legal on the one
    // stream.
    std::string text(static_cast<std::size_t>(std::ftell(out)), '\0');
    std::rewind(out);
    ASSERT_EQ(std::fread(text.data(), 1, text.size(), out), text.size());
    std::fclose(out);
    // Both listings end up in the one file: the first limited to Menu with two targets, the second
    // over all scenes with the box as a third.
    EXPECT_EQ(text,
              "list-targets: 2 objects under 'Menu' take taps\n"
              "  Menu/Play at (100, 60)\n"
              "  Menu/Play#2 at (300, 60)\n"
              "list-targets: 3 objects under the loaded scenes take taps\n"
              "  Menu/Play at (100, 60)\n"
              "  Menu/Play#2 at (300, 60)\n"
              "  /Box#2 at (960, 540)\n");
    EXPECT_EQ(Play("tap Menu/Play#2").exitCode, kExitPassed);
}

// A press the interface would give to something drawn over the target fails where it happens.
TEST_F(SessionInputTest, ATapOnACoveredTargetFailsNamingWhatCoversIt) {
    SceneObject* menu = RoutedCanvas("Menu");
    SceneObject* play = Panel(menu, "Play", {600, 400});
    play->AddComponent<Image>();
    int clicks = 0;
    play->AddComponent<Button>()->onClick().AddListener([&] { ++clicks; });
    Panel(play, "Label", {600, 400});  // inside the button: the press reaches the button
    // Label is a child of the button, so it does not count as covering it, and the press on the
    // label still clicks.
    EXPECT_EQ(Play("tap Menu/Play/Label").exitCode, kExitPassed);
    EXPECT_EQ(clicks, 1);

    Panel(menu, "Curtain", {600, 400})->AddComponent<Image>();  // drawn last, on top
    // The frames command after the failing tap shows that the run stops there: only one message
    // comes back.
    auto result = Play("tap Menu/Play\nframes 2");
    EXPECT_EQ(result.exitCode, kExitFailed);
    EXPECT_THAT(result.messages, ElementsAre("FAILED: t.session:1: tap Menu/Play: 'Menu/Play' is "
                                             "covered by 'Menu/Curtain' at (600, 400)"));
    // Still the one click from the label: a covered target gets no press at all, and neither click
    // is passed on to it from the curtain.
    EXPECT_EQ(clicks, 1);
}

TEST_F(SessionInputTest, ADragMovesEveryFrameFromOneEndToTheOther) {
    int before = Time::frameCount();
    auto result = Play("drag Box 1200 540 0.25");
    ASSERT_EQ(result.exitCode, kExitPassed) << ::testing::PrintToString(result.messages);
    EXPECT_EQ(Time::frameCount() - before, 15 + 2);  // press, 15 moves, release
    EXPECT_THAT(Kinds(), ElementsAre("start", "drag", "end"));
    // At least 10 rather than 15, because moves before the drag is recognised are not reported.
    // Each move covers 240 / 15 = 16 pixels, past the distance at once, but the minimum time of
    // 0.05 seconds lasts about 3 frames.
    EXPECT_GE(std::count_if(seen.begin(), seen.end(), [](auto& s) { return s.kind == "drag"; }),
              10);
    // The last event still carries the point of the press as its start, while its current position
    // has reached the target.
    EXPECT_NEAR(seen.back().info.StartPos().x, 960, 1e-3);
    EXPECT_NEAR(seen.back().info.CurrentPos().x, 1200, 1e-3);

    // Without SECONDS it takes the default, at 60 frames a second.
    seen.clear();
    before = Time::frameCount();
    // Either end may be a point or an object: here it starts at a point and ends on the panel at x
    // = 300.
    EXPECT_EQ(Play("drag 100 100 Canvas/Panel").exitCode, kExitPassed);
    EXPECT_EQ(Time::frameCount() - before, static_cast<int>(kDefaultDragSeconds * 60) + 2);
    EXPECT_NEAR(seen.back().info.CurrentPos().x, 300, 1e-3);
}

TEST_F(SessionInputTest, BackPressesEscapeForTheNavigationStack) {
    auto* navigation = Tamblin::UI::NavigationService::Instance();
    int backs = 0;
    // The two commands add different amounts so that the sum tells which ran: 10 is the newest
    // alone, 1 the oldest alone and 11 both.
    navigation->PushNavigationCommand(
        std::make_shared<Tamblin::UI::ScreenNavigationCommand>([&] { ++backs; }));
    navigation->PushNavigationCommand(
        std::make_shared<Tamblin::UI::ScreenNavigationCommand>([&] { backs += 10; }));
    // The extra frames give a key that stayed pressed the chance to trigger a second step, which
    // would change both the sum and the count left on the stack.
    auto result = Play("back\nframes 3");
    EXPECT_EQ(result.exitCode, kExitPassed);
    EXPECT_EQ(backs, 10);  // one press, one step
    EXPECT_EQ(navigation->Count(), 1u);
}

TEST_F(SessionInputTest, ATargetThatCannotBeTouchedFailsTheCommandNamingIt) {
    struct Row {
        const char* command;
        const char* why;
    };
    // The drags fail on either end. "drag Box Nowhere" starts on a good target, so both ends have
    // to be resolved before the press goes down.
    const Row rows[] = {
        {"tap Nowhere", "no scene object 'Nowhere'"},
        {"tap Canvas/Gone", "no scene object 'Canvas/Gone'"},
        {"tap Hidden", "'Hidden' is inactive"},
        {"tap Canvas/Closed", "'Canvas/Closed' is inactive"},
        {"tap Far", "'Far' is off screen, at ("},
        {"tap Behind", "'Behind' is off screen, behind the camera"},
        {"tap Bare", "'Bare' has no rectangle, renderer or collider"},
        {"drag Box Nowhere", "no scene object 'Nowhere'"},
        {"drag Hidden 1 2", "'Hidden' is inactive"},
    };
    for (const Row& row : rows) {
        seen.clear();
        int before = Time::frameCount();
        auto result = Play(std::string("frames 1\n") + row.command + "\nframes 5");
        EXPECT_EQ(result.exitCode, kExitFailed) << row.command;
        ASSERT_EQ(result.messages.size(), 1u) << row.command;
        // Compares only a part because the row for Far stops at the bracket and leaves its
        // off-screen coordinates open.
        EXPECT_THAT(result.messages[0],
                    HasSubstr(fmt::format("FAILED: t.session:2: {}: {}", row.command, row.why)));
        EXPECT_EQ(Time::frameCount() - before, 1) << row.command;  // no touch, no frame
        EXPECT_TRUE(seen.empty()) << row.command;
    }
}

}  // namespace
