#include "interaction/touch/touch_input_service.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/services/update_service.h"
#include "engine/app/runtime_initialize.h"
#include "engine/di/di_container.h"
#include "engine/input/player_input.h"
#include "engine/ui/event_system.h"
#include "interaction/touch/high_level_touch_system.h"
#include "interaction/touch/touch_controls_asset.h"
#include "interaction/touch/touch_input_composite.h"
#include "tests/kit/world_test.h"

using namespace engine;
using Game::Interaction::Touch::HighLevelTouchSystem;
using Game::Interaction::Touch::ITouchInputService;
using Game::Interaction::Touch::TouchInfo;
using Game::Interaction::Touch::TouchInput;
using Game::Interaction::Touch::TouchInputComposite;
using Game::Interaction::Touch::TouchInputConfig;
using Game::Interaction::Touch::TouchInputService;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Records the per-frame subscriptions; everything else is unused here.
class FakeUpdateService : public Core::UpdateService::Interfaces::IUpdateService {
public:
    void AddOnUpdateEvent(Quillmoth::Core::Delegate<> handler) override {
        handlers.push_back(handler);
    }
    void RemoveOnUpdateEvent(const Quillmoth::Core::Delegate<>& handler) override {
        std::erase(handlers, handler);
    }
    Coroutine StartCoroutine(Routine) override { return {}; }
    void StopCoroutine(const Coroutine&) override {}
    DisposablePtr StartCoroutineWithHandle(Routine) override { return nullptr; }
    DisposablePtr ScheduleAction(Action, TimeSpan) override { return nullptr; }
    DisposablePtr ScheduleToMainThread(Action) override { return nullptr; }
    void ScheduleToMainThreadAndForget(Action) override {}
    DisposablePtr ScheduleForNextFrame(Action) override { return nullptr; }
    void ScheduleForNextFrameAndForget(Action) override {}

    std::vector<Quillmoth::Core::Delegate<>> handlers;
};

class TouchInputServiceTest : public testkit::WorldTest {
protected:
    PlayerInput* playerInput = Spawn<PlayerInput>("Input");
    TouchInputConfig* config = [] {
        auto* c = ConfigAsset::CreateInstance<TouchInputConfig>();
        c->HighLevelTouch.DeltaToStartDragging = 20.0f;
        c->HighLevelTouch.MinTimeToStartDragging = 0.25f;
        return c;
    }();
    std::shared_ptr<FakeUpdateService> updateService = std::make_shared<FakeUpdateService>();
    std::unique_ptr<DiContainer> container = std::make_unique<DiContainer>();

    void BindAll(bool withUpdateService) {
        container->Bind<PlayerInput>().FromInstance(playerInput).AsSingle();
        container->Bind<TouchInputConfig>().FromInstance(config).AsSingle();
        if (withUpdateService)
            container->Bind<Core::UpdateService::Interfaces::IUpdateService>()
                .FromInstance(updateService)
                .AsSingle();
        container->Bind<ITouchInputService>().To<TouchInputService>().AsSingle();
    }
    static Quillmoth::Core::Delegate<> StepOf(TouchInputService* s) {
        return {s, &TouchInputService::OnUpdate};
    }
};

TEST_F(TouchInputServiceTest, MadeByTheContainerFromTheInputAndConfigAndSubscribedToTheFrameStep) {
    BindAll(true);
    auto service =
        std::dynamic_pointer_cast<TouchInputService>(container->Resolve<ITouchInputService>());
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->PlayerInput(), playerInput);
    EXPECT_FLOAT_EQ(service->Config().DeltaToStartDragging, 20.0f);
    EXPECT_FLOAT_EQ(service->Config().MinTimeToStartDragging, 0.25f);
    ASSERT_EQ(updateService->handlers.size(), 1u);
    EXPECT_TRUE(updateService->handlers[0] == StepOf(service.get()));
    updateService->handlers[0]();  // the step itself is callable every frame

    // Dropped with its scene's container, it leaves the update service.
    service.reset();
    container.reset();
    EXPECT_TRUE(updateService->handlers.empty());
}

TEST_F(TouchInputServiceTest, WithoutAnUpdateServiceNothingIsSubscribed) {
    BindAll(false);
    EXPECT_NE(container->Resolve<ITouchInputService>(), nullptr);
    EXPECT_TRUE(updateService->handlers.empty());
}

TEST_F(TouchInputServiceTest, OneUnlockUndoesAnyNumberOfLocks) {
    TouchInputService service(playerInput, config);
    EXPECT_FALSE(service.IsLocked());
    service.Lock();
    service.Lock();
    EXPECT_TRUE(service.IsLocked());
    service.Unlock();
    EXPECT_FALSE(service.IsLocked());
}

// ---- touches to taps and drags ------------------------------------------------------------

// A service over the scene's real touch actions, stepped after each frame as the update service
// would. Frames last 0.25 s, so durations add up exactly.
class TouchFlowTest : public TouchInputServiceTest {
protected:
    static constexpr float kDt = 0.25f;

    void SetUp() override {
        TouchInputComposite::Register();
        playerInput->SetActions(Game::Interaction::Touch::CreateTouchControlsAsset());
        config->HighLevelTouch.DeltaToStartDragging = 10.0f;
        config->HighLevelTouch.MinTimeToStartDragging = 0.5f;
        Make();
    }
    // A fresh service that records every event it raises, low and high level.
    void Make() {
        service = std::make_unique<TouchInputService>(playerInput, config);
        auto info = [this](const char* what) {
            return [this, what](TouchInfo& t) {
                events.push_back(fmt::format("{} {} ({},{})->({},{}) {}", what, t.TouchId(),
                                             t.StartPos().x, t.StartPos().y, t.CurrentPos().x,
                                             t.CurrentPos().y, t.Duration()));
            };
        };
        service->AddTapEvent(info("tap"));
        service->AddDragStartEvent(info("start"));
        service->AddDragPerformedEvent(info("drag"));
        service->AddDragEndEvent(info("end"));
        service->AddReleased([this](const TouchInput& t, bool canTap) {
            released.push_back(fmt::format("{} {}", t.ID, canTap));
        });
        service->AddCancelled(
            [this](const TouchInput& t) { cancelled.push_back(fmt::format("{}", t.ID)); });
    }
    void Step(float dt = kDt) {
        Frames(1, dt);
        service->OnUpdate();
    }
    // One frame per character: B egin, M ove, E nd, C ancel at the next point, '.' nothing.
    void Play(std::string_view script, std::vector<Vector2> points, int finger = 0) {
        std::size_t next = 0;
        for (char c : script) {
            auto phase = c == 'B'   ? TouchPhase::Began
                         : c == 'M' ? TouchPhase::Moved
                         : c == 'E' ? TouchPhase::Ended
                                    : TouchPhase::Canceled;
            if (c != '.') Input::SimulateTouch(finger, phase, points.at(next++));
            Step();
        }
    }
    // Events of the last frame only, then forgets them.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::unique_ptr<TouchInputService> service;
    std::vector<std::string> events;
    std::vector<std::string> released;
    std::vector<std::string> cancelled;
};

TEST_F(TouchFlowTest, ReportsBecomeTapsOrDragsAtInclusiveThresholds) {
    struct Row {
        const char* what;
        const char* script;
        std::vector<Vector2> points;
        std::vector<std::string> events;
    };
    const Row rows[] = {
        {"the first report alone, released: a tap",
         "B..E",
         {{5, 5}, {5, 5}},
         {"tap 1 (5,5)->(5,5) 0"}},
        {"moved to where it is: no new report, and the release's own position is not kept",
         "BME",
         {{5, 5}, {5, 5}, {9, 9}},
         {"tap 2 (5,5)->(5,5) 0"}},
        {"both thresholds met exactly: the drag starts, and goes on every frame",
         "BMM..E",
         {{0, 0}, {3, 4}, {6, 8}, {60, 80}},
         {"start 3 (0,0)->(6,8) 0.5", "drag 3 (0,0)->(6,8) 0.5", "drag 3 (0,0)->(6,8) 0.5",
          "drag 3 (0,0)->(6,8) 0.5", "end 3 (0,0)->(6,8) 0.5"}},
        {"far, but every report came too early: a tap",
         "BME",
         {{0, 0}, {100, 0}, {100, 0}},
         {"tap 4 (0,0)->(100,0) 0.25"}},
        {"long but near: a tap, however long",
         "BMMMME",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 0}},
         {"tap 5 (0,0)->(4,0) 1"}},
        {"frames without a report add no time",
         "B...ME",
         {{0, 0}, {50, 0}, {50, 0}},
         {"tap 6 (0,0)->(50,0) 0.25"}},
        {"just short of the distance",
         "BMMME",
         {{0, 0}, {3, 0}, {6, 0}, {9.99f, 0}, {9.99f, 0}},
         {"tap 7 (0,0)->(9.99,0) 0.75"}},
    };
    for (const Row& row : rows) {
        Play(row.script, row.points);
        EXPECT_THAT(Take(), ElementsAreArray(row.events)) << row.what;
        EXPECT_EQ(service->HighLevelTouch().FreeCount(), HighLevelTouchSystem::MAX_TOUCHES)
            << row.what;
        Step();  // the touch leaves the screen
    }
}

TEST_F(TouchFlowTest, TheFirstReportNeverDragsEvenWithZeroThresholds) {
    config->HighLevelTouch.DeltaToStartDragging = 0;
    config->HighLevelTouch.MinTimeToStartDragging = 0;
    Make();
    Play("B", {{5, 5}});
    EXPECT_TRUE(Take().empty());
    Play("M", {{6, 5}});
    EXPECT_THAT(Take(), ElementsAre("start 1 (5,5)->(6,5) 0.25", "drag 1 (5,5)->(6,5) 0.25"));
}

TEST_F(TouchFlowTest, LocksAndHoldsStopTapsButNotDrags) {
    struct Row {
        const char* what;
        std::function<void(TouchInputService&)> lock;
        bool taps;
    };
    const Row rows[] = {
        {"open", [](TouchInputService&) {}, true},
        {"flag", [](TouchInputService& s) { s.Lock(); }, false},
        {"flag set twice, one unlock",
         [](TouchInputService& s) {
             s.Lock();
             s.Lock();
             s.Unlock();
         },
         true},
        {"a hold", [](TouchInputService& s) { s.Lock("steal"); }, false},
        {"a hold outlives the bare unlock",
         [](TouchInputService& s) {
             s.Lock("steal");
             s.Unlock();
         },
         false},
        {"one of two holds let go",
         [](TouchInputService& s) {
             s.Lock("steal");
             s.Lock("intro");
             s.Unlock("intro");
         },
         false},
        {"every hold let go, the flag still set",
         [](TouchInputService& s) {
             s.Lock("steal");
             s.Lock();
             s.Unlock("steal");
         },
         false},
        {"every hold let go",
         [](TouchInputService& s) {
             s.Lock("steal");
             s.Lock("steal");
             s.Unlock("steal");
         },
         true},
    };
    for (const Row& row : rows) {
        Make();
        released.clear();
        row.lock(*service);
        EXPECT_EQ(service->IsLocked(), !row.taps) << row.what;
        Play("BE", {{5, 5}, {5, 5}});
        Play("BMME", {{0, 0}, {10, 0}, {20, 0}, {20, 0}});
        std::string kinds;
        for (const auto& e : Take())
            if (!e.starts_with("drag ")) kinds += e.substr(0, e.find(' ')) + " ";
        EXPECT_EQ(kinds, row.taps ? "tap start end " : "start end ") << row.what;
        EXPECT_EQ(released.size(), 2u) << row.what;
        for (const auto& r : released) EXPECT_TRUE(r.ends_with(row.taps ? "true" : "false"));
        Step();
    }
}

TEST_F(TouchFlowTest, ATouchOverNoInterfaceMayTap) {
    // No event system: nothing is over the interface.
    ASSERT_EQ(EventSystem::current(), nullptr);
    EXPECT_TRUE(service->CanForwardTapEvent(TouchInput{false, 1, {5, 5}}));
    // An event system with nothing under the touch.
    Spawn<EventSystem>("EventSystem");
    Play("BE", {{5, 5}, {5, 5}});
    EXPECT_THAT(released, ElementsAre("1 true"));
    EXPECT_EQ(Take().size(), 1u);
}

TEST_F(TouchFlowTest, ACancelledTouchEndsItsDragButNeverTaps) {
    Play("BC", {{5, 5}, {5, 5}});
    EXPECT_TRUE(Take().empty());
    Play("BMMC", {{0, 0}, {10, 0}, {20, 0}, {20, 0}});
    auto seen = Take();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), "end 2 (0,0)->(20,0) 0.5");
    EXPECT_THAT(cancelled, ElementsAre("1", "2"));
    EXPECT_TRUE(released.empty());
    EXPECT_EQ(service->HighLevelTouch().FreeCount(), HighLevelTouchSystem::MAX_TOUCHES);
    Step();
    EXPECT_TRUE(Take().empty());  // no drag goes on after its end
}

TEST_F(TouchFlowTest, TheTouchIsTrackedDuringItsTapAndForgottenAfter) {
    std::vector<Vector2> during;
    service->AddTapEvent(
        [&](TouchInfo& t) { during.push_back(service->GetTouchScreenPosById(t.TouchId())); });
    // The high-level system hears a press before any other subscriber.
    std::vector<Vector2> onPress;
    service->AddPressed(
        [&](const TouchInput& t) { onPress.push_back(service->GetTouchScreenPosById(t.ID)); });
    Play("BME", {{5, 5}, {7, 5}, {7, 5}});
    EXPECT_THAT(during, ElementsAre(Vector2{7, 5}));
    EXPECT_THAT(onPress, ElementsAre(Vector2{5, 5}, Vector2{7, 5}));
    EXPECT_EQ(service->GetTouchScreenPosById(1), Vector2::zero());
    EXPECT_EQ(service->GetTouchScreenPosById(42), Vector2::zero());
}

TEST_F(TouchFlowTest, DisposeCutsTheHighLevelEventsOnly) {
    service->Dispose();
    Play("BMMME", {{0, 0}, {5, 5}, {10, 10}, {20, 20}, {20, 20}});
    EXPECT_TRUE(Take().empty());
    EXPECT_THAT(released, ElementsAre("1 true"));
}

TEST_F(TouchFlowTest, AThrowingHandlerLeavesTheFrame) {
    Play("B", {{0, 0}}, 0);
    Play("MM", {{10, 0}, {20, 0}}, 0);  // touch 1 drags
    Take();
    service->AddPressed([](const TouchInput& t) {
        if (t.ID == 2) throw std::runtime_error("handler");
    });
    Input::SimulateTouch(1, TouchPhase::Began, {50, 50});
    Input::SimulateTouch(0, TouchPhase::Moved, {30, 0});
    Frames(1, kDt);
    EXPECT_THROW(service->OnUpdate(), std::runtime_error);
    // Touch0's action came first and was handled; the frame's drag progress was skipped.
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(service->GetTouchScreenPosById(1), (Vector2{30, 0}));
}

TEST_F(TouchFlowTest, TheCompositeIsRegisteredBeforeTheFirstScene) {
    auto hooks = RuntimeInitialize::Names(RuntimeInitialize::When::BeforeSceneLoad);
    EXPECT_NE(std::find(hooks.begin(), hooks.end(), "RegisterTouchInputComposite"), hooks.end());
}

// ---- the pool, driven with reports directly ------------------------------------------------

TEST_F(TouchFlowTest, AnEleventhTouchDropsEveryTrackedOneEndingItsDrag) {
    HighLevelTouchSystem system(service.get(), config->HighLevelTouch);
    std::vector<std::string> seen;
    system.AddTapEvent([&](TouchInfo& t) { seen.push_back(fmt::format("tap {}", t.TouchId())); });
    system.AddDragEndEvent(
        [&](TouchInfo& t) { seen.push_back(fmt::format("end {}", t.TouchId())); });
    auto press = [&](int id, Vector2 at) { system.OnTouch(TouchInput{true, id, at}); };
    for (int id = 1; id <= 10; ++id) press(id, {0, 0});
    Frames(1, kDt);
    press(4, {10, 0});
    Frames(1, kDt);
    press(4, {20, 0});  // touch 4 drags
    ASSERT_EQ(system.FreeCount(), 0);
    log.Clear();

    press(11, {1, 1});
    EXPECT_THAT(seen, ElementsAre("end 4"));
    EXPECT_THAT(log.Messages(LogType::Warning),
                ElementsAre("Too many simultaneous touches happening. Current limit set to: 10"));
    EXPECT_EQ(system.FreeCount(), 10);
    EXPECT_EQ(system.TrackedCount(), 0);
    // Releases of the dropped touches are ignored; the eleventh starts with its next report.
    system.OnTouchEnd(TouchInput{false, 1, {0, 0}}, true);
    press(11, {2, 2});
    EXPECT_EQ(system.GetTouchScreenPosById(11), (Vector2{2, 2}));
    system.OnTouchEnd(TouchInput{false, 11, {2, 2}}, true);
    EXPECT_THAT(seen, ElementsAre("end 4", "tap 11"));
}

}  // namespace
