// A game scene composed from content by its installers: the project context with the app's
// project installer, then the scene context with the game installer.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/di/di_context_provider.h"
#include "core/events/game_event_service.h"
#include "core/hierarchy/actor_tags_utils.h"
#include "core/hierarchy/components_resolver.h"
#include "core/hierarchy/scene_object_resolver.h"
#include "core/input/keyboard_input_service.h"
#include "core/services/coroutine_runner.h"
#include "core/services/game_starter.h"
#include "core/services/service_container.h"
#include "core/services/update_service.h"
#include "engine/app/application.h"
#include "engine/camera/camera.h"
#include "engine/di/context.h"
#include "engine/input/player_input.h"
#include "interaction/actors/actions/collections/actor_reference_pooling.h"
#include "interaction/actors/actor.h"
#include "interaction/game_events/actor_action_to_game_event.h"
#include "interaction/touch/touch_input_service.h"
#include "tests/kit/world_test.h"

using namespace engine;
using Core::UpdateService::Interfaces::IUpdateService;
using Game::Interaction::Actors::IActor;
using Game::Interaction::Actors::Actions::ActionStatus;
using Game::Interaction::Actors::Actions::Collections::ActorRefencePooling;
using Tamblin::GameEvents::Service::Interfaces::IGameEventService;

namespace InteractionTests {

// Subscribes to the scene's bus when it wakes, ahead of the starter below it.
class GameEventProbe : public GameBehaviour {
    ENGINE_OBJECT(GameEventProbe, GameBehaviour)
public:
    // The bus is used at once, so injection must have filled the field before this runs. Hearing
    // the starter's event depends on this subscription being in place when the starter raises it.
    void Awake() override {
        _gameEventService->AddOnGameEvent([this](const Tamblin::GameEvents::GameEvent& e) {
            seen.push_back(e.Id());
            // The cast would throw on a sender of another type, so the type is checked first. Such
            // a sender is stored as null, which keeps both lists the same length, one entry per
            // event.
            senders.push_back(
                e.Sender().type() == typeid(Game::GameInternal::Controller::GameStarter*)
                    ? std::any_cast<Game::GameInternal::Controller::GameStarter*>(e.Sender())
                    : nullptr);
        });
    }
    std::vector<std::string> seen;
    std::vector<Game::GameInternal::Controller::GameStarter*> senders;
    std::shared_ptr<IGameEventService> _gameEventService;
};

// The injection is keyed by the member's name as a string, so renaming the field means changing
// both arguments here.
ENGINE_REGISTER(GameEventProbe, GameBehaviour, "InteractionTests.GameEventProbe",
                t.Inject("_gameEventService", &GameEventProbe::_gameEventService))

}  // namespace InteractionTests

namespace {

class GameSceneTest : public testkit::WorldTest {
protected:
    void SetUp() override { MountContent("tests/interaction/fixtures/game_scene"); }

    // Composes the scene and returns the container that its context on the "Game" object built. A
    // failed load is only recorded, since a fatal assertion cannot be used in a function that
    // returns a value. Use the reference only while that scene is loaded; after a reload, call
    // this again.
    DiContainer& LoadGame() {
        EXPECT_TRUE(LoadContentScene("SCN_Game").IsValid()) << log.Dump();
        return *SceneObject::Find("Game")->GetComponent<SceneContext>()->Container();
    }
    static SceneObject* Object(const std::string& name) { return SceneObject::Find(name); }
};

TEST_F(GameSceneTest, TheUpdateServiceTicksItsSubscribersThenDrainsItsQueueEachFrame) {
    auto& container = LoadGame();
    auto updateService = container.Resolve<IUpdateService>();
    std::vector<std::string> order;
    // Subscribed once, this runs in each of the three frames. The scheduled call beside it runs
    // once, in the first frame and after the tick, so the two later frames add "tick" twice and no
    // second "queued".
    updateService->AddOnUpdateEvent([&] { order.push_back("tick"); });
    updateService->ScheduleToMainThreadAndForget([&] { order.push_back("queued"); });

    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"tick", "queued"}));
    Frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"tick", "queued", "tick", "tick"}));
}

TEST_F(GameSceneTest, TheStarterRaisesTheInitialisedEventThroughTheScenesBus) {
    auto& container = LoadGame();
    auto* probe = Object("Probe")->GetComponent<InteractionTests::GameEventProbe>();
    auto* starter = Object("Starter")->GetComponent<Game::GameInternal::Controller::GameStarter>();
    // No frame is run between the load and this check, so the event must already have been raised
    // when LoadGame returns. Comparing the whole list also proves that it came once and that
    // nothing else was raised.
    EXPECT_EQ(probe->seen, std::vector<std::string>{"game_initialized"}) << log.Dump();
    EXPECT_EQ(probe->senders, std::vector<Game::GameInternal::Controller::GameStarter*>{starter});
    // The starter and the probe share the scene's one bus; the container hands out the scene's
    // starter component itself.
    EXPECT_EQ(container.Resolve<IGameEventService>(), probe->_gameEventService);
    EXPECT_EQ(container.Resolve<Game::GameInternal::Controller::GameStarter>().get(), starter);
}

TEST_F(GameSceneTest, SingleInstancesLiveAsLongAsTheirScene) {
    auto& first = LoadGame();
    // Holding this pointer keeps the first scene's service alive to the end of the test. The
    // second scene's service therefore cannot be allocated at the same address, which is what
    // makes the later inequality meaningful.
    auto updateService = first.Resolve<IUpdateService>();
    EXPECT_EQ(first.Resolve<IUpdateService>(), updateService);
    EXPECT_EQ(first.Resolve<Game::Interaction::Touch::ITouchInputService>(),
              first.Resolve<Game::Interaction::Touch::ITouchInputService>());
    // The pool is reached through a static call, yet it belongs to the game scene: present here,
    // null once the empty scene has replaced it, and present again after a second load.
    ASSERT_NE(ActorRefencePooling::ActorReferencePool(), nullptr);

    ASSERT_TRUE(LoadContentScene("SCN_Empty").IsValid());
    EXPECT_EQ(ActorRefencePooling::ActorReferencePool(), nullptr);

    auto& second = LoadGame();
    EXPECT_NE(second.Resolve<IUpdateService>(), updateService);
    EXPECT_NE(ActorRefencePooling::ActorReferencePool(), nullptr);
}

TEST_F(GameSceneTest, BindingsComeFromTheScenesObjectsAndAssets) {
    auto& container = LoadGame();
    // The player input and the config are read through the concrete class, not the interface. The
    // cast gives null if the interface is bound to some other class, hence the fatal check before
    // the first use.
    auto touch = std::dynamic_pointer_cast<Game::Interaction::Touch::TouchInputService>(
        container.Resolve<Game::Interaction::Touch::ITouchInputService>());
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->PlayerInput(), Object("Input")->GetComponent<PlayerInput>());
    // Both numbers are expected from the mounted fixture, so a change to its touch config has to
    // be repeated here.
    EXPECT_FLOAT_EQ(touch->Config().DeltaToStartDragging, 12.5f);
    EXPECT_FLOAT_EQ(touch->Config().MinTimeToStartDragging, 0.1f);

    EXPECT_EQ(container.Resolve<Camera>().get(), Object("Main Camera")->GetComponent<Camera>());
    EXPECT_EQ(container.Resolve<Core::UpdateService::Interfaces::ICoroutineRunner>()->Runner(),
              Object("Runner")->GetComponent<Core::UpdateService::CoroutineRunner>());
    // Addresses are compared: the provider on a scene object must hand out the very container the
    // scene context built, not another one with equal bindings.
    EXPECT_EQ(Object("Probe")->GetComponent<Core::Di::DiContextProvider>()->Container(),
              &container);

    // The scene's resolvers shadow the project's: rooted at the game installer's object.
    auto resolver = container.Resolve<Core::Util::Hierarchy::ISceneObjectResolver>();
    EXPECT_EQ(resolver->GetRoot(), Object("Game"));
    EXPECT_EQ(container.Resolve<Core::Util::Hierarchy::ComponentsResolver>()->Resolve<PlayerInput>(
                  "Input"),
              Object("Input")->GetComponent<PlayerInput>());
}

TEST_F(GameSceneTest, TheProjectInstallerSetsUpTheRunAndServesEveryScene) {
    auto& container = LoadGame();
    Frames(1);
    // Fatal on failure, because the instance is dereferenced in the lines that follow.
    ASSERT_TRUE(ProjectContext::HasInstance());
    auto* project = ProjectContext::Instance();
    EXPECT_EQ(project->transform()->Find("DebugConsole"), nullptr);
    EXPECT_EQ(Application::targetFrameRate(), 60);

    auto keyboard = container.Resolve<Core::Engine::Input::IKeyboardInputService>();
    EXPECT_NE(keyboard, nullptr);
    // Resolving through the scene's container and through the project's gives one and the same
    // keyboard service, so the scene shares the project's instance.
    EXPECT_EQ(project->Container()->Resolve<Core::Engine::Input::IKeyboardInputService>(),
              keyboard);
    // The counterpart of the scene's resolver, which is rooted at "Game": asked directly, the
    // project's container still gives a resolver rooted at the project context's own object.
    EXPECT_EQ(
        project->Container()->Resolve<Core::Util::Hierarchy::ISceneObjectResolver>()->GetRoot(),
        project->sceneObject());
}

TEST_F(GameSceneTest, ActorTagsAreMatchedExactly) {
    LoadGame();
    auto* actor = Object("Pibbo")->GetComponent<Game::Interaction::Actors::Actor>();
    EXPECT_EQ(actor->Name(), "actor_character_pibbo");
    EXPECT_TRUE(actor->HasTag("pc"));
    EXPECT_TRUE(actor->HasTag(Core::Util::Tags::ActorTagsUtils::PlayerCharacter));
    EXPECT_TRUE(actor->HasTag("hero"));
    // Near misses for the tag "pc": another case, a trailing space and the empty string. Each must
    // fail, so a lookup that trims or ignores case would break this test.
    EXPECT_FALSE(actor->HasTag("PC"));
    EXPECT_FALSE(actor->HasTag("pc "));
    EXPECT_FALSE(actor->HasTag(""));
}

TEST_F(GameSceneTest, TheRelayRaisesOnlyForItsActionAndStatusWithTheActorAsSender) {
    auto& container = LoadGame();
    auto bus = container.Resolve<IGameEventService>();
    auto* actor = Object("Pibbo")->GetComponent<Game::Interaction::Actors::Actor>();
    std::vector<std::string> raised;
    std::any sender;
    // Subscribed after the load, so the starter's initialisation event is not in the list and it
    // starts out empty.
    bus->AddOnGameEvent([&](const Tamblin::GameEvents::GameEvent& e) {
        raised.push_back(e.Id());
        sender = e.Sender();
    });

    // Each of these two events misses the relay's condition in one respect: the first has the
    // right action with the wrong status, the second the right status with the wrong action. Only
    // the third, "Jump" with Finished, matches both and is raised under the id "Jumped".
    actor->RaiseActionEvent({actor, "Jump", ActionStatus::Started});
    actor->RaiseActionEvent({actor, "Walk", ActionStatus::Finished});
    EXPECT_TRUE(raised.empty());
    actor->RaiseActionEvent({actor, "Jump", ActionStatus::Finished});
    EXPECT_EQ(raised, std::vector<std::string>{"Jumped"});
    // A cast out of std::any needs the exact stored type, so this also proves that the sender was
    // stored as the interface pointer. Asking for the concrete actor pointer would throw.
    EXPECT_EQ(std::any_cast<IActor*>(sender), static_cast<IActor*>(actor));

    // Disabled, the relay has let go of the actor's event.
    Object("Relay")->SetActive(false);
    // The same event that was relayed before now leaves the list at its single entry.
    actor->RaiseActionEvent({actor, "Jump", ActionStatus::Finished});
    EXPECT_EQ(raised, std::vector<std::string>{"Jumped"});
}

}  // namespace
