// Cutscenes: the registry, the input lock by named holds, timeline cutscenes with their
// camera rebinding and stop, the heroes hidden for a cutscene, the final positions, and the two
// stand-alone timelines.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/delegate_list.h"
#include "engine/animation/playable_director.h"
#include "engine/animation/timeline_asset.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/content/config_asset.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "levels/cameras/camera_system.h"
#include "levels/cutscenes/cutscene_config.h"
#include "levels/cutscenes/cutscene_utils.h"
#include "levels/cutscenes/cutscenes_system.h"
#include "levels/cutscenes/level_cutscenes_helper.h"
#include "levels/cutscenes/main_characters_cutscene_references.h"
#include "levels/cutscenes/stand_alone_cutscenes.h"
#include "levels/cutscenes/timeline_cutscene.h"
#include "levels/heroes/character_deactivator_component.h"
#include "levels/interaction/level_interaction_system.h"
#include "tests/kit/world_test.h"

namespace {

using engine::ConfigAsset;
using engine::PlayableDirector;
using engine::SceneObject;
using engine::TimelineAsset;
using engine::TrackKind;
using namespace Game::Levels::Internal::Systems::Cutscenes;
using Interfaces::ICutscene;
using Interfaces::ICutsceneConfig;

// Wraps a raw pointer for setters that take a shared_ptr. The deleter does nothing, so the last
// copy going away does not destroy the object. The pointee has to outlive its use through the
// copies.
template <class T>
std::shared_ptr<T> Borrow(T* p) {
    return std::shared_ptr<T>(p, [](T*) {});
}

CutsceneConfig* Config(const std::string& id, bool lockInput) {
    auto* config = ConfigAsset::CreateInstance<CutsceneConfig>();
    config->SetId(id);
    config->SetLockInput(lockInput);
    return config;
}

// Notes every start, end and signal the registry passes on.
class CutsceneEventsTest : public testkit::WorldTest {
protected:
    // Member initialisers run after the WorldTest base is constructed, so the system can be
    // spawned here, ahead of SetUp.
    CutscenesSystem* cutscenes = Spawn<CutscenesSystem>("Cutscenes");
    std::vector<std::string> events;

    // A separate step, so a derived fixture can set up its own objects first. The handlers capture
    // the fixture and are not removed again, so an event raised after the list of events is
    // destroyed would write into a dead object.
    void RecordEvents() {
        cutscenes->AddOnCutsceneStartEvent(
            [this](ICutsceneConfig* c) { events.push_back("start " + c->Id()); });
        cutscenes->AddOnCutsceneEndEvent(
            [this](ICutsceneConfig* c) { events.push_back("end " + c->Id()); });
        cutscenes->AddOnCutsceneSignalEvent([this](ICutsceneConfig* c, const std::string& s) {
            events.push_back("signal " + c->Id() + " " + s);
        });
    }
};

// A cutscene that is its own config, plays nothing and counts its calls. Tests raise its end and
// its signals by hand, which shows what the registry does with them apart from a real timeline.
class FakeCutscene : public ICutscene, public ICutsceneConfig {
public:
    // With endsOnStop false, Stop is counted but no end is raised, as with a cutscene that does
    // not answer its stop.
    explicit FakeCutscene(std::string id, bool endsOnStop = true)
        : id_(std::move(id)), endsOnStop_(endsOnStop) {}
    int plays = 0;
    int stops = 0;

    std::string Id() const override { return id_; }
    bool LockInput() const override { return false; }
    // The interface asks for a non-const config from a const method. The cast is valid because the
    // fakes in these tests are not const objects.
    ICutsceneConfig* Config() const override { return const_cast<FakeCutscene*>(this); }
    void AddOnCutsceneEndEvent(
        Game::Levels::Internal::Systems::Cutscenes::Interfaces::CutsceneDelegate handler) override {
        end_.Add(std::move(handler));
    }
    void RemoveOnCutsceneEndEvent(
        const Game::Levels::Internal::Systems::Cutscenes::Interfaces::CutsceneDelegate& handler)
        override {
        end_.Remove(handler);
    }
    void AddOnSignalEmmitedEvent(
        Game::Levels::Internal::Systems::Cutscenes::Interfaces::OnSignalEmmitedDelegate handler)
        override {
        signal_.Add(std::move(handler));
    }
    void RemoveOnSignalEmmitedEvent(
        const Game::Levels::Internal::Systems::Cutscenes::Interfaces::OnSignalEmmitedDelegate&
            handler) override {
        signal_.Remove(handler);
    }
    void Play() override { ++plays; }
    void Stop() override {
        // Counted before End, whose handlers run inside this call, so a handler that looked at the
        // count would already find this stop in it.
        ++stops;
        if (endsOnStop_) End();
    }
    void End() { end_.Invoke(Config()); }
    void Signal(const std::string& id) { signal_.Invoke(Config(), id); }
    // True while either list has a handler, so false shows that the registry let go of both the
    // end and the signal.
    bool Subscribed() const { return !end_.Empty() || !signal_.Empty(); }

private:
    std::string id_;
    bool endsOnStop_;
    Quillmoth::Core::DelegateList<ICutsceneConfig*> end_;
    Quillmoth::Core::DelegateList<ICutsceneConfig*, const std::string&> signal_;
};

class CutscenesTest : public CutsceneEventsTest {
protected:
    void SetUp() override { RecordEvents(); }
};

TEST_F(CutscenesTest, RegisteredWhilePlayingAndPassedOnOnce) {
    FakeCutscene intro("intro");
    cutscenes->Play(&intro);
    EXPECT_EQ(intro.plays, 1);
    EXPECT_TRUE(cutscenes->IsRegistered("intro"));
    intro.Signal("open");

    // A second object with the same id. It must be refused before it is played or subscribed to,
    // or its later end could be taken for the end of the first.
    FakeCutscene again("intro");
    EXPECT_THROW(cutscenes->Play(&again), std::invalid_argument);
    EXPECT_EQ(again.plays, 0);
    EXPECT_FALSE(again.Subscribed());

    cutscenes->Stop("intro");
    // The first call already removed the id. Stopping it again logs an error and does not reach
    // the cutscene, so the count stays at 1.
    cutscenes->Stop("intro");
    EXPECT_EQ(intro.stops, 1);
    EXPECT_FALSE(intro.Subscribed());
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "Unable to Stop ICutscene:intro. Id not found in: _activeCutscenes"));
    // The refused repeat raised no start.
    EXPECT_EQ(events, (std::vector<std::string>{"start intro", "signal intro open", "end intro"}));
}

TEST_F(CutscenesTest, DisposeStopsEveryRegisteredCutscene) {
    // Here a ends when stopped and b does not, so b leaves the registry only if Dispose removes it
    // without waiting for its end.
    FakeCutscene a("a"), b("b", false);
    cutscenes->Play(&a);
    cutscenes->Play(&b);
    cutscenes->Dispose();
    EXPECT_EQ(a.stops, 1);
    EXPECT_EQ(b.stops, 1);
    EXPECT_FALSE(cutscenes->IsRegistered("b"));
    b.End();  // after the registry is gone: reported, nothing else
    // The one error is from the late end, so Dispose itself has reported nothing, not even for b.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

// A timeline of 1 s with a camera-brain track and a plain signal track, played by a director
// that stops at its end.
class TimelineCutscenesTest : public CutsceneEventsTest {
protected:
    void SetUp() override {
        auto* cameraObject = SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        brain = cameraObject->AddComponent<engine::CameraBrain>();
        cameraSystem = Spawn<Game::Levels::Internal::Systems::Cameras::CameraSystem>("Cameras");
        // Initialize is not called: these tests register no virtual cameras, and the main camera
        // is enough for finding the brain.
        cameraSystem->SetMainCamera(camera);
        interaction =
            Spawn<Tamblin::Levels::Systems::Interactions::LevelInteractionSystem>("Interaction");
        helper = Spawn<LevelCutscenesHelper>("Helper");
        // The helper is off while it gets its systems, so that being enabled finds them in place.
        // Its active state matters later too, as disabling it gives up the lock it holds.
        helper->sceneObject()->SetActive(false);
        helper->SetSystems(Borrow(interaction), Borrow(cutscenes));
        helper->sceneObject()->SetActive(true);
        RecordEvents();
    }

    // Ends what still plays while the fixture's members are alive.
    void TearDown() override {
        helper->sceneObject()->SetActive(false);
        // Cutscenes still running are stopped here, and the ends they raise go into the events
        // list, which is why this cannot wait for the destructors.
        cutscenes->Dispose();
    }

    // Gives each cutscene a timeline of its own, so a binding made for one cannot be mistaken for
    // another's.
    TimelineAsset* Timeline() {
        auto* timeline = ConfigAsset::CreateInstance<TimelineAsset>();
        timeline->duration = 1;
        timeline->tracks.resize(2);
        timeline->tracks[0].name = "Camera";
        timeline->tracks[0].kind = TrackKind::Other;
        // The track names the brain's type as what it expects to be bound. The signal track names
        // none.
        timeline->tracks[0].bindingType = "Engine.CameraBrain";
        timeline->tracks[1].name = "Signals";
        timeline->tracks[1].kind = TrackKind::Signal;
        return timeline;
    }

    // Builds the object as a level would hold it: complete but inactive, so that playing it has to
    // activate it. Nothing is registered yet, which lets two cutscenes with the same id exist side
    // by side.
    TimelineCutscene* MakeCutscene(const std::string& id, bool lockInput, bool disableOnStop) {
        auto* object = SceneObject::Create("Cutscene_" + id);
        auto* director = object->AddComponent<PlayableDirector>();
        // Activating the object must not start the timeline by itself; the start is left to the
        // cutscene.
        director->SetPlayOnAwake(false);
        // With this mode the director stops after its 1 s instead of holding or looping, and that
        // stop is what gives a cutscene its natural end.
        director->SetExtrapolationMode(engine::DirectorWrapMode::None);
        director->SetPlayableAsset(Timeline());
        auto* cutscene = object->AddComponent<TimelineCutscene>();
        cutscene->SetDirector(director);
        cutscene->SetConfig(Config(id, lockInput));
        cutscene->SetDisableOnStop(disableOnStop);
        cutscene->SetCameraSystem(
            Borrow<Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem>(
                cameraSystem));
        object->SetActive(false);
        return cutscene;
    }
    static PlayableDirector* DirectorOf(TimelineCutscene* cutscene) {
        return cutscene->sceneObject()->GetComponent<PlayableDirector>();
    }
    // Bindings are kept in the director under the track, so the track has to come from the
    // director's own asset. The name is the one Timeline() gives.
    static engine::Object* CameraBinding(TimelineCutscene* cutscene) {
        PlayableDirector* director = DirectorOf(cutscene);
        return director->GetGenericBinding(director->playableAsset()->FindTrack("Camera"));
    }

    engine::Camera* camera = nullptr;
    engine::CameraBrain* brain = nullptr;
    Game::Levels::Internal::Systems::Cameras::CameraSystem* cameraSystem = nullptr;
    Tamblin::Levels::Systems::Interactions::LevelInteractionSystem* interaction = nullptr;
    LevelCutscenesHelper* helper = nullptr;
};

// The lock is a set of named holds. With a and b both playing, stopping a takes away one hold and
// leaves b's, so the level opens at the second stop and not at the first.
TEST_F(TimelineCutscenesTest, EachLockingCutsceneHoldsTheLevelUntilItsOwnEnd) {
    ASSERT_FALSE(interaction->IsLocked());
    TimelineCutscene* a = MakeCutscene("a", true, true);
    TimelineCutscene* b = MakeCutscene("b", true, true);
    TimelineCutscene* free = MakeCutscene("free", false, true);
    cutscenes->Play(a);
    EXPECT_TRUE(interaction->IsLocked());
    cutscenes->Play(b);
    cutscenes->Play(free);
    cutscenes->Stop("free");  // one without the flag leaves the lock alone
    EXPECT_TRUE(interaction->IsLocked());
    cutscenes->Stop("a");
    EXPECT_TRUE(interaction->IsLocked()) << "a's end must not open b's lock";
    cutscenes->Stop("b");
    EXPECT_FALSE(interaction->IsLocked());

    // A hold of somebody else outlives every cutscene's end.
    interaction->Lock("intro");
    // The same cutscene can be played again after its stop. Its hold now comes and goes beside the
    // one named intro, which is left for its owner to release.
    cutscenes->Play(a);
    cutscenes->Stop("a");
    EXPECT_TRUE(interaction->IsLocked());
    interaction->Unlock("intro");
    EXPECT_FALSE(interaction->IsLocked());
}

TEST_F(TimelineCutscenesTest, AnIdAlreadyPlayingIsRefusedBeforeItsStartAndTakesNoLock) {
    // The first takes no lock and the second would, so a lock found after the refusal could come
    // only from the refused one.
    TimelineCutscene* first = MakeCutscene("same", false, true);
    TimelineCutscene* second = MakeCutscene("same", true, true);
    cutscenes->Play(first);
    EXPECT_THROW(cutscenes->Play(second), std::invalid_argument);
    EXPECT_FALSE(interaction->IsLocked());
    // The refusal comes before the object is activated, so nothing of the second cutscene shows in
    // the scene.
    EXPECT_FALSE(second->sceneObject()->activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"start same"}));
}

TEST_F(TimelineCutscenesTest, ATimelineCutsceneBindsTheBrainPlaysToItsEndAndHides) {
    TimelineCutscene* cutscene = MakeCutscene("intro", true, true);
    cutscenes->Play(cutscene);
    EXPECT_TRUE(cutscene->sceneObject()->activeSelf());
    EXPECT_EQ(CameraBinding(cutscene), brain);
    // Called by hand, because the signal track of the test timeline has no signals on it.
    cutscene->OnSignalEmmited("door");
    // Thirty frames do not reach the end of the timeline. With the forty that follow, the total of
    // seventy passes it.
    Frames(30);
    EXPECT_TRUE(cutscenes->IsRegistered("intro"));
    Frames(40);  // past its 1 s: the director stops by itself
    EXPECT_FALSE(cutscenes->IsRegistered("intro"));
    EXPECT_FALSE(cutscene->sceneObject()->activeSelf());
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_EQ(events, (std::vector<std::string>{"start intro", "signal intro door", "end intro"}));

    // Played again it binds again (here after the binding was changed) and its stop ends it
    // once.
    PlayableDirector* director = DirectorOf(cutscene);
    // Removes what the first run bound, so the brain found below can come only from a new binding
    // made by the second play.
    director->ClearGenericBinding(director->playableAsset()->FindTrack("Camera"));
    cutscenes->Play(cutscene);
    EXPECT_EQ(CameraBinding(cutscene), brain);
    cutscenes->Stop("intro");
    // One end from the timeline running out and one from this stop. If both the stop and the
    // director's own stopping were passed on, the count would be 3.
    EXPECT_EQ(std::count(events.begin(), events.end(), "end intro"), 2);
    // Stopping has to stop the director as well, not just report the end to the registry.
    EXPECT_FALSE(director->playableGraphValid());
}

TEST_F(TimelineCutscenesTest, WithDisableOnStopClearedTheObjectStaysAfterTheEnd) {
    TimelineCutscene* cutscene = MakeCutscene("stay", false, false);
    cutscenes->Play(cutscene);
    cutscenes->Stop("stay");
    EXPECT_TRUE(cutscene->sceneObject()->activeSelf());
    // The flag governs the object alone: the end is raised just as with the flag set.
    EXPECT_EQ(events, (std::vector<std::string>{"start stay", "end stay"}));
}

TEST_F(TimelineCutscenesTest, PrepareAndRestoreRaiseOnlyTheEventsAndSoTheLock) {
    CutsceneConfig* config = Config("outside", true);
    // Meant for a cutscene played by something else. The config is announced as started, which
    // takes the lock, but there is no cutscene object to register or to stop.
    cutscenes->PrepareForCutscene(config);
    EXPECT_TRUE(interaction->IsLocked());
    cutscenes->RestoreAfterCutscene(config);
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_FALSE(cutscenes->IsRegistered("outside"));

    // Disabled while a cutscene holds the level, the helper lets go.
    cutscenes->PrepareForCutscene(config);
    // No end has been raised yet, so without this release the level would stay locked with nobody
    // left listening for the end.
    helper->sceneObject()->SetActive(false);
    EXPECT_FALSE(interaction->IsLocked());
    // The recorder still receives this end, although the helper is off and its hold is already
    // gone.
    cutscenes->RestoreAfterCutscene(config);
    EXPECT_EQ(events, (std::vector<std::string>{"start outside", "end outside", "start outside",
                                                "end outside"}));
}

TEST_F(TimelineCutscenesTest, TheStandAloneTimelinesBindTheMainCameraWhenTheyStart) {
    // Used for its director and timeline alone. It is not played through the registry, so the
    // bindings checked below are not made by its Play.
    TimelineCutscene* source = MakeCutscene("unused", false, true);
    PlayableDirector* director = DirectorOf(source);
    auto* flyOver = director->sceneObject()->AddComponent<CutsceneLevelFlyOver>();
    flyOver->SetDirector(director);
    auto* portal = director->sceneObject()->AddComponent<CutscenePortalArrival>();
    portal->SetDirector(director);
    // MakeCutscene leaves the object inactive, and Start does not run on an inactive object.
    director->sceneObject()->SetActive(true);
    Frames(1);  // Start
    // Neither component was handed a camera, so they had to find the main one and its brain
    // themselves.
    EXPECT_EQ(CameraBinding(source), brain);
    portal->StartCutscene();
    EXPECT_TRUE(director->playableGraphValid());
    // Called directly, as the director would call it. Its log line and the one from
    // CutsceneComplete are the whole log, in this order, so the fly-over component adds none.
    portal->OnCutscenePlay(director);
    portal->CutsceneComplete();
    EXPECT_FALSE(director->sceneObject()->activeSelf());
    EXPECT_EQ(log.Messages(engine::LogType::Log),
              (std::vector<std::string>{"OnCutscenePlay", "CutsceneComplete"}));
}

class CutscenePiecesTest : public testkit::WorldTest {};

// The actor without a deactivator stands between two that have one, so both loops have to carry on
// past it for the third actor to be hidden and shown again.
TEST_F(CutscenePiecesTest, HeroesAreHiddenAndShownThroughTheirDeactivators) {
    std::vector<Game::Interaction::Actors::IActor*> actors;
    std::vector<engine::Renderer*> renderers;
    for (const char* name :
         {"actor_character_zinni", "actor_sample_bare", "actor_character_pibbo"}) {
        auto* actor = Spawn<Game::Interaction::Actors::Actor>(name);
        actor->SetName(name);
        actors.push_back(actor);
        // This actor gets no model and so no deactivator, but it is already in the list of actors.
        if (std::string(name) == "actor_sample_bare") continue;
        auto* model = SceneObject::Create("Model");
        // The deactivator sits on a child of the actor, so the lookup has to search below the
        // actor's own object.
        model->transform()->SetParent(actor->transform());
        auto* renderer = model->AddComponent<engine::Renderer>();
        // A renderer is the one part given; the other three stay null, and hiding and showing have
        // to cope with that.
        model->AddComponent<Tamblin::Levels::Characters::CharacterDeactivatorComponent>()->SetParts(
            {renderer}, nullptr, nullptr, nullptr);
        renderers.push_back(renderer);
    }
    CutsceneUtils::PrepareForCutscene(actors);
    for (auto* renderer : renderers) EXPECT_FALSE(renderer->enabled());
    CutsceneUtils::RestoreAfterCutscene(actors);
    for (auto* renderer : renderers) EXPECT_TRUE(renderer->enabled());
    // One error from hiding and one from showing, each naming the method and the actor. Neither
    // call throws.
    EXPECT_EQ(log.Messages(engine::LogType::Error),
              (std::vector<std::string>{"[CutsceneUtils::PrepareForCutscene] actor_sample_bare "
                                        "carries no IActorDeactivator: left as it is",
                                        "[CutsceneUtils::RestoreAfterCutscene] actor_sample_bare "
                                        "carries no IActorDeactivator: left as it is"}));
}

TEST_F(CutscenePiecesTest, NamesPastTheLastFinalPositionAreAnErrorAndLeftOut) {
    auto* object = SceneObject::Create("References");
    // Kept inactive until the references are set, because the map is built from them when the
    // object becomes active.
    object->SetActive(false);
    auto* references = object->AddComponent<MainCharactersCutsceneReferences>();
    auto* first = SceneObject::Create("First")->transform();
    auto* second = SceneObject::Create("Second")->transform();
    // Names and positions are paired by index: zinni takes the first, pibbo the second, and bunjo
    // at index 2 finds no position.
    references->SetReferences({"zinni", "pibbo", "bunjo"}, {first, second});
    object->SetActive(true);
    const auto& map = references->ActorFinalPositionsMap();
    // Checked with ASSERT, so a map of the wrong size ends the test before the lookups, where at()
    // would throw for a missing name.
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at("zinni").get(), first);
    EXPECT_EQ(map.at("pibbo").get(), second);
    EXPECT_EQ(log.Messages(engine::LogType::Error),
              (std::vector<std::string>{
                  "[MainCharactersCutsceneReferences] No final position for: bunjo. It is left "
                  "out"}));
}

}  // namespace
