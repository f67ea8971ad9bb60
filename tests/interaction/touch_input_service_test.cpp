#include "interaction/touch/touch_input_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/services/update_service.h"
#include "engine/di/di_container.h"
#include "engine/input/player_input.h"
#include "tests/kit/world_test.h"

using namespace engine;
using Game::Interaction::Touch::ITouchInputService;
using Game::Interaction::Touch::TouchInputConfig;
using Game::Interaction::Touch::TouchInputService;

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

}  // namespace
