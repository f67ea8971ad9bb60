#include <gmock/gmock.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/game_event_args_config.h"
#include "core/events/game_event_service.h"
#include "core/events/on_game_event_invoker.h"
#include "core/navigation/i_navigation_service.h"
#include "core/services/game_starter.h"
#include "core/services/service_container.h"
#include "engine/content/field_codec.h"
#include "engine/di/context.h"
#include "engine/di/installer.h"
#include "tests/core/core_test.h"

using namespace engine;
using Game::GameInternal::Controller::GameStarter;
using Quillmoth::Core::ServiceContainer;
using Tamblin::GameEvents::GameEvent;
using Tamblin::GameEvents::Service::GameEventService;
using Tamblin::GameEvents::Service::Interfaces::IGameEventService;
using ::testing::ElementsAre;

namespace GameEventTests {

class Probe : public GameBehaviour {
    ENGINE_OBJECT(Probe, GameBehaviour)
public:
    void Hit() { ++hits; }
    int hits = 0;
};

class BusInstaller : public ComponentInstaller {
    ENGINE_OBJECT(BusInstaller, ComponentInstaller)
public:
    void InstallBindings() override {
        Container().Bind<IGameEventService>().To<GameEventService>().AsSingle();
    }
};

ENGINE_REGISTER(Probe, GameBehaviour, "GameEventTests.Probe", t.Method("Hit", &Probe::Hit))
ENGINE_REGISTER(BusInstaller, ComponentInstaller, "GameEventTests.BusInstaller")

std::string IdOf(const GameEvent& e) {
    return e.Id();
}

TEST(GameEventServiceTest, AThrowingHandlerIsLoggedByMessageAndStopsTheRestButNotTheStream) {
    testkit::LogCapture log;
    GameEventService bus;
    std::vector<std::string> trace;
    auto second = IGameEventService::OnGameEventDelegate(
        [&](const GameEvent&) { trace.push_back("second"); });
    bus.AddOnGameEvent([](const GameEvent&) { throw std::runtime_error("handler broke"); });
    bus.AddOnGameEvent(second);
    bus.OnGameEventRx()->Subscribe(
        [&](const GameEvent& e) { trace.push_back("stream " + e.Id()); });

    bus.Raise(GameEvent(nullptr, "A"));
    EXPECT_THAT(trace, ElementsAre("stream A"));
    EXPECT_TRUE(log.Has(LogType::Error, "handler broke"));

    bus.Dispose();  // handlers go, the stream stays
    bus.AddOnGameEvent(second);
    bus.AddOnGameEvent(second);
    bus.RemoveOnGameEvent(second);
    bus.Raise(GameEvent(nullptr, "B", 7));
    EXPECT_THAT(trace, ElementsAre("stream A", "second", "stream B"));
}

class GameSceneTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        // The scene names these types only in content; naming them here links their registration
        // even where the core archive is not linked whole.
        Tamblin::GameEvents::Service::OnGameEventInvoker::StaticType();
        MountContent("tests/core/fixtures/game_events");
        ASSERT_TRUE(LoadContentScene("SCN_GameEvents").IsValid()) << log.Dump();
        bus = SceneObject::Find("Context")
                  ->GetComponent<SceneContext>()
                  ->Container()
                  ->Resolve<IGameEventService>();
        bus->OnGameEventRx()->Subscribe([this](const GameEvent& e) { raised.push_back(e.Id()); });
    }
    std::shared_ptr<IGameEventService> bus;
    std::vector<std::string> raised;
};

TEST_F(GameSceneTest, TheStarterRaisesItsEventOnEveryEnableAndTheInvokerAnswersOnlyItsOwnId) {
    auto* starter = SceneObject::Find("Starter");
    auto* probe = SceneObject::Find("Invoker")->GetComponent<Probe>();
    // The starter comes before the invoker in the scene, so the scene's own start went unheard.
    EXPECT_EQ(probe->hits, 0);

    raised.clear();
    starter->SetActive(false);
    starter->SetActive(true);
    EXPECT_THAT(raised, ElementsAre("Started"));
    EXPECT_EQ(probe->hits, 1);
    EXPECT_TRUE(log.Has(LogType::Log, "TEST"));  // the second call of the list

    bus->Raise(GameEvent(nullptr, "Other"));
    bus->Raise(GameEvent(nullptr, "started"));  // ids compare exactly
    EXPECT_EQ(probe->hits, 1);

    // Disabled, the invoker hears nothing.
    SceneObject::Find("Invoker")->SetActive(false);
    bus->Raise(GameEvent(nullptr, "Started"));
    EXPECT_EQ(probe->hits, 1);
}

class CountingNavigation final : public Tamblin::UI::INavigationService {
public:
    void PushNavigationCommand(std::shared_ptr<Tamblin::UI::NavigationCommand>) override {}
    void PopNavigationCommand() override { ++pops; }
    bool RemoveNavigationCommand(const Tamblin::UI::NavigationCommand*) override { return false; }
    std::size_t Count() const override { return 0; }
    int pops = 0;
};

TEST_F(GameSceneTest, EndGamePopsTheRegisteredNavigationStack) {
    auto* starter = SceneObject::Find("Starter")->GetComponent<GameStarter>();
    starter->EndGame();  // nothing registered: the container's warning, nothing else
    EXPECT_TRUE(
        log.Has(LogType::Warning, "No service exists for type Tamblin.UI.INavigationService"));

    CountingNavigation navigation;
    ServiceContainer::AddService<Tamblin::UI::INavigationService>(&navigation);
    starter->EndGame();
    EXPECT_EQ(navigation.pops, 1);
}

TEST(GameEventArgsConfigTest, TheSupportFrameworkAssetGivesItsStateAsTheArgument) {
    World world;
    auto* base = ConfigAsset::CreateInstance<Game::GameEvents::Config::GameEventArgsConfigBase>();
    EXPECT_FALSE(base->Args().has_value());
    auto* config = ConfigAsset::CreateInstance<
        Game::Levels::SupportFramework::Config::SupportFrameworkGameEventArgsConfig>();
    config->SupportFrameworkState =
        Game::Levels::SupportFramework::Model::SupportFrameworkState::TikoDrone;
    EXPECT_EQ(
        std::any_cast<Game::Levels::SupportFramework::Model::SupportFrameworkState>(config->Args()),
        Game::Levels::SupportFramework::Model::SupportFrameworkState::TikoDrone);
}

}  // namespace GameEventTests
