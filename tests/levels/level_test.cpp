// The level scene composed by its installer from a scene built in code: bindings and the
// systems' order, registries, the gate and the intro path, music, the Home button.
#include "levels/level/level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/di/di_context_provider.h"
#include "core/events/game_event_service.h"
#include "core/navigation/i_navigation_service.h"
#include "core/services/coroutine_runner.h"
#include "core/services/game_starter.h"
#include "core/services/service_container.h"
#include "core/services/update_service.h"
#include "engine/animation/playable_director.h"
#include "engine/audio/playlist_controller.h"
#include "engine/content/config_asset.h"
#include "engine/di/context.h"
#include "engine/render/renderer.h"
#include "interaction/actors/actor.h"
#include "interaction/affordances/actors_provider.h"
#include "interaction/affordances/affordance_resolver_system.h"
#include "interaction/touch/i_touch_input_service.h"
#include "levels/activities/activities_provider.h"
#include "levels/activities/activity_switch_system.h"
#include "levels/cameras/camera_system.h"
#include "levels/contracts/i_activity.h"
#include "levels/cutscenes/cutscenes_system.h"
#include "levels/environment/actors_priority_system.h"
#include "levels/environment/environment_system.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/character_deactivator_component.h"
#include "levels/heroes/party/character_party_system.h"
#include "levels/heroes/party/character_visibility_system.h"
#include "levels/heroes/party/party_member.h"
#include "levels/heroes/voice/sound_config.h"
#include "levels/interaction/level_interaction_system.h"
#include "levels/interaction/track_activity_completed.h"
#include "levels/level/di/level_installer.h"
#include "levels/level/ui/level_view.h"
#include "levels/level/ui/level_view_controller.h"
#include "levels/signaling/signaling_system.h"
#include "tests/interaction/fake_touch_service.h"
#include "tests/kit/levels/level_kit.h"
#include "tests/kit/world_test.h"

namespace LevelTests {

using engine::SceneObject;
using Game::Interaction::Touch::ITouchInputService;
using Game::Interaction::Touch::TouchInfo;

using InteractionTests::FakeTouchService;

// Navigation stub that keeps a single piece of state, the number of pops. Pushes are dropped, and
// the answers to Count and RemoveNavigationCommand are fixed, so the code under test sees an empty
// stack throughout.
class CountingNavigation : public Tamblin::UI::INavigationService {
public:
    int pops = 0;
    void PushNavigationCommand(std::shared_ptr<Tamblin::UI::NavigationCommand>) override {}
    void PopNavigationCommand() override { ++pops; }
    bool RemoveNavigationCommand(const Tamblin::UI::NavigationCommand*) override { return false; }
    std::size_t Count() const override { return 0; }
};

// An activity that only has an id and an active flag.
class PlainActivity : public engine::GameBehaviour, public testkit::levels::StubActivity {
    ENGINE_OBJECT(PlainActivity, engine::GameBehaviour)
public:
    // The qualified call goes to the component's own accessor. Unqualified, the name would find
    // this override again and recurse without end.
    engine::SceneObject* sceneObject() const override { return Component::sceneObject(); }
};
ENGINE_REGISTER(PlainActivity, engine::GameBehaviour, "LevelTests.PlainActivity",
                t.Interface<Game::Levels::Activities::Interfaces::IActivity>())

}  // namespace LevelTests

namespace {

using namespace LevelTests;
using engine::SceneObject;
using Game::Interaction::Actors::Actor;
using Game::Interaction::Actors::IActor;
using Game::Levels::Internal::Level;
using Game::Levels::Internal::Di::LevelInstaller;
using Game::Levels::Internal::Systems::Characters::CharacterPartySystem;
using Game::Levels::Internal::Systems::Characters::CharacterVisibilitySystem;
using Tamblin::Audio::SoundConfig;

// The defaults describe a level with no intro, no activities and one final position per hero,
// which is what Build({}) composes.
struct LevelOptions {
    bool intro = false;
    std::vector<std::string> activityIds = {};
    // Number of points, not an index. Point i stands at x = i + 1, so 3 gives x = 1, 2 and 3, and
    // 2 leaves the last hero in the cutscene's order without a place.
    int finalPositions = 3;
};
// These strings serve as object names and as actor names, and the tests look heroes up by them.
// The order is that of creation only: the final positions are given out Zinni first, so the two
// orders must not be confused.
const std::vector<std::string> kHeroes = {"actor_character_pibbo", "actor_character_bunjo",
                                          "actor_character_zinni"};

// Fixture that composes a whole level in code. The pointers in systems, view and director mean
// nothing until Build has run, so a test calls Build before it touches them. Build appends to
// finalPositions without clearing it, so it is meant to run once per test.
class LevelTest : public testkit::WorldTest {
protected:
    // Shared with the container, which binds this same object. The fixture's own reference keeps
    // it alive after the level is destroyed, so a test can still tap and look at the remaining
    // subscribers.
    std::shared_ptr<FakeTouchService> touch = std::make_shared<FakeTouchService>();
    CountingNavigation navigation;
    LevelInstaller::Instances systems;
    engine::PlayableDirector* director = nullptr;
    Game::Levels::Internal::UI::Views::LevelView* view = nullptr;
    std::vector<engine::Transform*> finalPositions;
    // The three keys differ on purpose: the playlist controllers report the key of what they play,
    // which is how the tests tell level music, modal music and ambience apart.
    SoundConfig* music = Sound("Music_Level");
    SoundConfig* modalMusic = Sound("Music_Modal");
    SoundConfig* ambience = Sound("Ambience_Level");

    static SoundConfig* Sound(const std::string& key) {
        auto* sound = engine::ConfigAsset::CreateInstance<SoundConfig>();
        sound->SetSoundKey(key);
        return sound;
    }
    // Creates an object and hangs it under the parent at once. Returning the child lets callers
    // chain AddComponent onto it.
    static SceneObject* Child(const std::string& name, SceneObject* parent) {
        auto* go = SceneObject::Create(name);
        go->transform()->SetParent(parent->transform());
        return go;
    }

    void SetUp() override {
        // Registers the address of a fixture member, before the test body and so before Build. The
        // fixture keeps ownership; the service is valid only as long as the fixture lives.
        Quillmoth::Core::ServiceContainer::AddService<Tamblin::UI::INavigationService>(&navigation);
    }

    // Composes the scene inside the load callback, then runs frames and returns the level the
    // callback stored in systems. Tests can therefore check the result of start-up straight away,
    // without stepping frames themselves.
    Level* Build(const LevelOptions& options) {
        LoadScene("SCN_Level", [&](engine::Scene) {
            auto* root = SceneObject::Create("Level");
            auto* context = root->AddComponent<engine::SceneContext>();
            auto* runner = root->AddComponent<Core::UpdateService::CoroutineRunner>();
            auto* starter = root->AddComponent<Game::GameInternal::Controller::GameStarter>();
            // runner and starter are locals of the scene callback, so they are captured by value:
            // the installer stays valid if it is run after the callback has returned. The touch
            // service is reached through this.
            context->AddInstaller([this, runner, starter](engine::DiContainer& c) {
                c.Bind<Core::UpdateService::Interfaces::ICoroutineRunner>().FromInstance(
                    static_cast<Core::UpdateService::Interfaces::ICoroutineRunner*>(runner));
                // The update and event services are created by the container, one of each. The
                // runner, the touch service and the starter are bound to objects that already
                // exist, so a tap made by the test arrives at the very service the level was
                // given.
                c.Bind<Core::UpdateService::Interfaces::IUpdateService>()
                    .To<Core::UpdateService::UpdateService>()
                    .AsSingle();
                c.Bind<Tamblin::GameEvents::Service::Interfaces::IGameEventService>()
                    .To<Tamblin::GameEvents::Service::GameEventService>()
                    .AsSingle();
                c.Bind<ITouchInputService>().FromInstance(touch).AsSingle();
                c.Bind<Game::GameInternal::Controller::GameStarter>()
                    .FromInstance(starter)
                    .AsSingle();
            });
            auto* installer = root->AddComponent<LevelInstaller>();
            // The installer is named here while it still has no instances; SetInstances at the end
            // of the callback supplies them. Installing must therefore wait until the scene is
            // fully built.
            context->SetComponentInstallers({installer});

            auto* actors = Child("Actors", root);
            // Nothing here passes the provider a list of heroes. They are placed beneath its
            // object, and the tests expect all three in ActorMap afterwards. The activities
            // provider below is set up the same way.
            systems.levelActorsProvider =
                actors->AddComponent<Game::Interaction::Affordances::ActorsProvider>();
            for (const std::string& name : kHeroes) {
                auto* hero = Child(name, actors);
                auto* actor = hero->AddComponent<Actor>();
                // This name is the key in the level's actor registry, for instance in
                // TryGetActor("actor_character_bunjo").
                actor->SetName(name);
                auto* renderer = hero->AddComponent<engine::Renderer>();
                // HeroShown finds this child by the name "Shadow", and the prop by "HeldProp", so
                // renaming either here means changing it there too.
                auto* shadow = Child("Shadow", hero)->AddComponent<engine::Renderer>();
                auto* character =
                    hero->AddComponent<Tamblin::Levels::Characters::CharacterComponent>();
                character->SetActor(actor);
                // A prop in the hero's hand: no part of the hero's deactivator.
                Child("HeldProp", hero)->AddComponent<engine::Renderer>();
                // Kept out of the level scene's injection: a hero's own installer binds the
                // deactivator's parts, and these heroes have none.
                auto* parts = SceneObject::Create(name + "_Deactivator");
                engine::Object::DontDestroyOnLoad(parts);
                auto* deactivator = parts->AddComponent<
                    Tamblin::Levels::Characters::CharacterDeactivatorComponent>();
                // Only the model and the shadow are handed over; the other two parts are null. The
                // held prop is left out so that HeroShown can notice a deactivator that switches
                // renderers it was not given.
                deactivator->SetParts({renderer}, shadow, nullptr, nullptr);
                character->SetDeactivator(deactivator);
                hero->AddComponent<Game::Levels::Internal::Systems::Characters::PartyMember>();
            }
            auto* activities = Child("Activities", root);
            systems.activitiesProvider = activities->AddComponent<
                Game::Levels::Activities::ActivitiesProviders::ActivitiesProvider>();
            for (const std::string& id : options.activityIds) {
                // Ids are taken as they come, repeats included: {"wash", "sort", "wash"} makes
                // three objects, two of them with the same id. The registry test relies on that.
                Child("Activity_" + id, activities)->AddComponent<PlainActivity>()->id = id;
            }
            for (int i = 0; i < options.finalPositions; ++i) {
                auto* point = Child("Final_" + std::to_string(i), root);
                // x starts at 1 rather than 0, so a hero left at the origin cannot pass for one
                // placed at the first point.
                point->transform()->SetPosition({static_cast<float>(i + 1), 0, 0});
                finalPositions.push_back(point->transform());
            }

            auto* systemsObject = Child("Systems", root);
            systems.cameraSystem =
                systemsObject
                    ->AddComponent<Game::Levels::Internal::Systems::Cameras::CameraSystem>();
            systems.cutscenesSystem =
                systemsObject
                    ->AddComponent<Game::Levels::Internal::Systems::Cutscenes::CutscenesSystem>();
            systems.levelInteractionSystem = systemsObject->AddComponent<
                Tamblin::Levels::Systems::Interactions::LevelInteractionSystem>();
            systems.affordanceResolverSystem =
                systemsObject
                    ->AddComponent<Game::Interaction::Affordances::AffordanceResolverSystem>();
            systems.environmentSystem = systemsObject->AddComponent<
                Game::Levels::Internal::Systems::Environment::EnvironmentSystem>();
            systems.characterPartySystem = systemsObject->AddComponent<CharacterPartySystem>();
            systems.characterVisibilitySystem =
                systemsObject->AddComponent<CharacterVisibilitySystem>();
            systems.activitySwitchSystem = systemsObject->AddComponent<
                Game::Levels::Internal::Systems::ActivitySwitch::ActivitySwitchSystem>();
            systems.actorsPrioritySystem = systemsObject->AddComponent<
                Game::Levels::Internal::Systems::PrioritySystem::ActorsPrioritySystem>();
            systems.signalingSystem =
                systemsObject
                    ->AddComponent<Game::Levels::Internal::Systems::Signaling::SignalingSystem>();
            // Handed to the installer with the rest, but not one of the ten systems whose order is
            // tested below.
            systems.trackActivityCompleted = systemsObject->AddComponent<
                Tamblin::Levels::Systems::Interactions::TrackActivityCompleted>();

            auto* viewObject = Child("LevelView", root);
            view = viewObject->AddComponent<Game::Levels::Internal::UI::Views::LevelView>();
            viewObject->AddComponent<Game::Levels::Internal::UI::Controller::LevelViewController>();
            // The tests click this button through the view; the controller next to the view is
            // what has to react, so no pointer to it is kept.
            view->SetHomeButton(Child("Home", viewObject)->AddComponent<engine::Button>());
            systems.levelView = view;

            auto* level = root->AddComponent<Level>();
            level->SetDiContextProvider(root->AddComponent<Core::Di::DiContextProvider>());
            level->SetPlayIntroCutscene(options.intro);
            director = Child("Intro", root)->AddComponent<engine::PlayableDirector>();
            level->SetIntroCutsceneDirector(director);
            level->SetBackgroundMusic(music);
            level->SetBackgroundModalMusic(modalMusic);
            level->SetBackgroundAmbientSound(ambience);
            // Passed only after the loop above has filled the list. The order of the points
            // matters: the first is Zinni's, the second Bunjo's, the third Pibbo's.
            level->SetFinalCutsceneActorPositions(finalPositions);
            systems.level = level;
            // Comes last, because each pointer in systems, the level's included, has to be set by
            // the time they are handed over.
            installer->SetInstances(systems);
        });
        // Gives the level its start-up frames. The tests read registries, locks and playlists
        // right after Build returns and count on start-up being over.
        Frames(2);
        return systems.level;
    }

    // The lookup's result is dereferenced unchecked, so the name must be that of an existing
    // controller. The tests find music on the first controller and ambience on the second.
    static engine::PlaylistController& Controller(std::string_view name) {
        return *engine::PlaylistController::InstanceByName(name);
    }
    // Model and blob shadow, which the hero's deactivator switches; the held prop stays as it is.
    static bool HeroShown(Tamblin::Levels::Characters::CharacterComponent* hero) {
        // Returns whether the model is drawn, leaving it to the caller to say which state is
        // expected. The checks inside hold in both states: the shadow agrees with the model and
        // the prop stays on. They are EXPECTs because an ASSERT cannot be used in a function that
        // returns a value.
        engine::Transform* t = hero->Actor()->ActorObject()->transform();
        auto on = [t](const char* child) {
            return t->Find(child)->sceneObject()->GetComponent<engine::Renderer>()->enabled();
        };
        bool model = t->sceneObject()->GetComponent<engine::Renderer>()->enabled();
        EXPECT_EQ(on("Shadow"), model) << t->name();
        EXPECT_TRUE(on("HeldProp")) << t->name();
        return model;
    }
};

TEST_F(LevelTest, BindsTheTenSystemsInOrderAndInitialisesTheTwoThatHaveAStep) {
    Level* level = Build({});
    const auto* list = level->Systems();
    // Fatal on purpose: the loop below dereferences the list.
    ASSERT_NE(list, nullptr);
    std::vector<const void*> order;
    for (const auto& system : *list) order.push_back(system.get());
    using Core::Systems::Interfaces::ISystem;
    // The casts matter. The list holds ISystem pointers, and in a class with several bases that
    // part may lie at another address than the component itself. Turning the component pointer
    // straight into void* could then compare unequal for the same object.
    const std::vector<const void*> expected = {
        static_cast<ISystem*>(systems.cameraSystem),
        static_cast<ISystem*>(systems.cutscenesSystem),
        static_cast<ISystem*>(systems.levelInteractionSystem),
        static_cast<ISystem*>(systems.affordanceResolverSystem),
        static_cast<ISystem*>(systems.environmentSystem),
        static_cast<ISystem*>(systems.characterPartySystem),
        static_cast<ISystem*>(systems.characterVisibilitySystem),
        static_cast<ISystem*>(systems.activitySwitchSystem),
        static_cast<ISystem*>(systems.actorsPrioritySystem),
        static_cast<ISystem*>(systems.signalingSystem)};
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(systems.signalingSystem->IsInitialized());
    // One tap must give exactly one reset. A count of 0 would mean the system never subscribed, 2
    // that it subscribed twice.
    touch->Tap();
    EXPECT_EQ(systems.signalingSystem->TimerResets(), 1);

    // The heroes are registered, one of them leads, and destruction disposes the systems.
    EXPECT_EQ(level->ActorMap().size(), 3u);
    EXPECT_TRUE(systems.characterPartySystem->HasPartyLeader());
    // The level sits on the root object, so the systems, heroes and view go with it. The frame
    // that follows lets the destruction take effect before the log is read.
    SceneObject::Destroy(level->sceneObject());
    Frames(1);
    EXPECT_TRUE(log.Has("<b>[CharacterPartySystem::Dispose]</b>")) << log.Dump();
    touch->Tap();  // the signalling system let go of the taps
    EXPECT_TRUE(touch->taps.Empty());
}

TEST_F(LevelTest, RegistriesRefuseRepeatsWithTheirTexts) {
    Level* level =
        Build({.intro = false, .activityIds = {"wash", "sort", "wash"}, .finalPositions = 3});
    // The second "wash" is refused with an error naming it; the rest is created.
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "[Level] ActivityMap already contains activity with id: wash. The second "
                        "is not registered"))
        << log.Dump();
    // Three activities were built, but the repeated id adds no entry: "wash" and "sort" remain.
    // The check after it shows that the refusal does not keep the systems from being initialised.
    EXPECT_EQ(level->ActivityMap().size(), 2u);
    EXPECT_TRUE(systems.signalingSystem->IsInitialized());

    IActor* hero = nullptr;
    ASSERT_TRUE(level->TryGetActor("actor_character_bunjo", hero));
    // Build has already registered this hero, so this is a repeat. Exactly one error is expected,
    // which also shows that start-up itself registered him without complaint.
    level->RegisterActor(hero);
    const auto errors = log.Messages(engine::LogType::Error);
    EXPECT_EQ(std::count(errors.begin(), errors.end(),
                         "ActorMap already contains actor named: actor_character_bunjo"),
              1);
    // The first call removes the hero and the second finds nothing, which is logged. The map then
    // goes from 3 to 2, so the second call took no other hero with it.
    level->UnregisterActor(hero);
    level->UnregisterActor(hero);
    EXPECT_TRUE(log.Has("ActorMap does not contain actor named: actor_character_bunjo"));
    EXPECT_FALSE(level->TryGetActor("actor_character_bunjo", hero));
    EXPECT_EQ(level->ActorMap().size(), 2u);
}

TEST_F(LevelTest, WithoutIntroTheGateOpensAndMusicAndAmbienceStart) {
    Level* level = Build({.intro = false, .activityIds = {"wash"}, .finalPositions = 3});
    EXPECT_TRUE(level->CanActivateActivities());
    EXPECT_EQ(Controller(SoundConfig::PlaylistController1).currentPlaylist(), "Music_Level");
    EXPECT_EQ(Controller(SoundConfig::PlaylistController2).currentPlaylist(), "Ambience_Level");

    level->ActivateActivity("wash");
    EXPECT_TRUE(log.Has("[Level::ActivateActivity] (wash)"));
    EXPECT_TRUE(systems.activitySwitchSystem->CurrentActivity() != nullptr);

    // Modal and level music share the first controller, so each replaces the other there, and
    // going back takes an explicit PlayBackgroundMusic.
    level->PlayModalBackgroundMusic();
    EXPECT_EQ(Controller(SoundConfig::PlaylistController1).currentPlaylist(), "Music_Modal");
    level->PlayBackgroundMusic();
    EXPECT_EQ(Controller(SoundConfig::PlaylistController1).currentPlaylist(), "Music_Level");
    level->StopBackgroundMusic();
    EXPECT_FALSE(Controller(SoundConfig::PlaylistController1).isPlaying());
}

TEST_F(LevelTest, TheIntroHoldsTheGateAndTheHeroesUntilItsHooks) {
    Level* level = Build({.intro = true, .activityIds = {"wash"}, .finalPositions = 3});
    // With an intro three things are held at once: the activity gate, the taps and the heroes'
    // visibility. The test calls the level's hooks itself rather than waiting for the director to
    // reach them.
    EXPECT_FALSE(level->CanActivateActivities());
    EXPECT_TRUE(systems.levelInteractionSystem->IsLocked());
    EXPECT_TRUE(systems.characterVisibilitySystem->IsLocked());
    // The intro's hold is its own: a bare unlock by anyone else leaves taps off.
    systems.levelInteractionSystem->Unlock();
    EXPECT_TRUE(systems.levelInteractionSystem->IsLocked());
    EXPECT_FALSE(Controller(SoundConfig::PlaylistController1).isPlaying());
    for (auto* hero : systems.characterPartySystem->Characters()) EXPECT_FALSE(HeroShown(hero));

    // When the gate is open this call logs its own name and the id, so the absence of any such
    // message shows that it was turned away early.
    level->ActivateActivity("wash");  // closed: ignored without a word
    EXPECT_FALSE(log.Matches("ActivateActivity"));
    EXPECT_EQ(systems.activitySwitchSystem->CurrentActivity(), nullptr);

    // This hook alone opens the gate: the activity starts although ActivateVorbos and
    // CutsceneComplete have not been called yet.
    level->EnableActivity();
    level->ActivateActivity("wash");
    EXPECT_NE(systems.activitySwitchSystem->CurrentActivity(), nullptr);

    // Releases both locks together, where the bare Unlock above could not release the taps, and
    // the heroes become visible again without a further call.
    level->ActivateVorbos();
    EXPECT_FALSE(systems.levelInteractionSystem->IsLocked());
    EXPECT_FALSE(systems.characterVisibilitySystem->IsLocked());
    for (auto* hero : systems.characterPartySystem->Characters()) EXPECT_TRUE(HeroShown(hero));

    // Zinni, Bunjo, Pibbo stand at the first, second and third position.
    level->CutsceneComplete();
    // The pairs follow the order of the points, not of creation: Zinni, created last, takes point
    // 0 at x = 1, and Pibbo, created first, takes point 2 at x = 3.
    IActor* hero = nullptr;
    for (auto [name, x] :
         {std::pair{"actor_character_zinni", 1.0f}, std::pair{"actor_character_bunjo", 2.0f},
          std::pair{"actor_character_pibbo", 3.0f}}) {
        ASSERT_TRUE(level->TryGetActor(name, hero));
        EXPECT_FLOAT_EQ(hero->Transform()->position().x, x) << name;
    }
    // Placing the heroes does not start the level music; the controller is as silent as it was
    // during the intro.
    EXPECT_FALSE(Controller(SoundConfig::PlaylistController1).isPlaying());
}

TEST_F(LevelTest, AHeroWithoutAFinalPositionIsLoggedAndSkipped) {
    Level* level =
        Build({.intro = true, .activityIds = {}, .finalPositions = 2});  // none for Pibbo
    level->CutsceneComplete();
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "[Level::CutsceneComplete] No final position for: actor_character_pibbo"));
    // With two points, Zinni has x = 1 and Bunjo x = 2. Checking Bunjo shows that the missing
    // third point costs only Pibbo his place.
    IActor* bunjo = nullptr;
    ASSERT_TRUE(level->TryGetActor("actor_character_bunjo", bunjo));
    EXPECT_FLOAT_EQ(bunjo->Transform()->position().x, 2.0f);
}

TEST_F(LevelTest, HomeEndsTheGameOnceHoweverOftenItIsClicked) {
    Build({});
    // Three clicks in a row must end in a single pop, since a further pop would take another entry
    // off the navigation stack.
    for (int i = 0; i < 3; ++i) view->HomeButton()->onClick().Invoke();
    EXPECT_EQ(navigation.pops, 1);
    // Hiding and showing act on the button's own object, and both still work after the game has
    // been ended by a click.
    view->HideHomeButton();
    EXPECT_FALSE(view->HomeButton()->sceneObject()->activeSelf());
    view->ShowHomeButton();
    EXPECT_TRUE(view->HomeButton()->sceneObject()->activeSelf());
}

}  // namespace
