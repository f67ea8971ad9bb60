// The cutscene registry and the endowment system's look-up of its targets. (The party's tests
// are with the heroes'.)
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/delegate_list.h"
#include "engine/content/config_asset.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "interaction/actors/actor.h"
#include "interaction/endowments/actor_endowment_base.h"
#include "interaction/endowments/actor_endowment_system.h"
#include "levels/cutscenes/cutscenes_system.h"
#include "tests/interaction/fake_level.h"
#include "tests/kit/world_test.h"

namespace {

using Game::Levels::Internal::Systems::Cutscenes::CutscenesSystem;
using Game::Levels::Internal::Systems::Cutscenes::Interfaces::ICutscene;
using Game::Levels::Internal::Systems::Cutscenes::Interfaces::ICutsceneConfig;

class FakeCutscene : public ICutscene, public ICutsceneConfig {
public:
    explicit FakeCutscene(std::string id, bool endsOnStop = true)
        : id_(std::move(id)), endsOnStop_(endsOnStop) {}
    int plays = 0;
    int stops = 0;

    std::string Id() const override { return id_; }
    bool LockInput() const override { return false; }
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
        ++stops;
        if (endsOnStop_) End();
    }
    void End() { end_.Invoke(Config()); }
    void Signal(const std::string& id) { signal_.Invoke(Config(), id); }
    bool Subscribed() const { return !end_.Empty() || !signal_.Empty(); }

private:
    std::string id_;
    bool endsOnStop_;
    Quillmoth::Core::DelegateList<ICutsceneConfig*> end_;
    Quillmoth::Core::DelegateList<ICutsceneConfig*, const std::string&> signal_;
};

class CutscenesTest : public testkit::WorldTest {
protected:
    CutscenesSystem* cutscenes = Spawn<CutscenesSystem>("Cutscenes");
    std::vector<std::string> events;

    void SetUp() override {
        cutscenes->AddOnCutsceneStartEvent(
            [this](ICutsceneConfig* c) { events.push_back("start " + c->Id()); });
        cutscenes->AddOnCutsceneEndEvent(
            [this](ICutsceneConfig* c) { events.push_back("end " + c->Id()); });
        cutscenes->AddOnCutsceneSignalEvent([this](ICutsceneConfig* c, const std::string& s) {
            events.push_back("signal " + c->Id() + " " + s);
        });
    }
};

TEST_F(CutscenesTest, RegisteredWhilePlayingAndPassedOnOnce) {
    FakeCutscene intro("intro");
    cutscenes->Play(&intro);
    EXPECT_EQ(intro.plays, 1);
    EXPECT_TRUE(cutscenes->IsRegistered("intro"));
    intro.Signal("open");

    FakeCutscene again("intro");
    EXPECT_THROW(cutscenes->Play(&again), std::invalid_argument);
    EXPECT_EQ(again.plays, 0);
    EXPECT_FALSE(again.Subscribed());

    cutscenes->Stop("intro");
    cutscenes->Stop("intro");
    EXPECT_EQ(intro.stops, 1);
    EXPECT_FALSE(intro.Subscribed());
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "Unable to Stop ICutscene:intro. Id not found in: _activeCutscenes"));
    EXPECT_EQ(events, (std::vector<std::string>{"start intro", "signal intro open", "start intro",
                                                "end intro"}));
}

TEST_F(CutscenesTest, DisposeStopsEveryRegisteredCutscene) {
    FakeCutscene a("a"), b("b", false);
    cutscenes->Play(&a);
    cutscenes->Play(&b);
    cutscenes->Dispose();
    EXPECT_EQ(a.stops, 1);
    EXPECT_EQ(b.stops, 1);
    EXPECT_FALSE(cutscenes->IsRegistered("b"));
    b.End();  // after the registry is gone: reported, nothing else
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

}  // namespace

namespace {

TEST(ActorEndowmentSystemTest, EachMissingTargetIsAnErrorAndTheRestAreLookedUp) {
    engine::World world;
    testkit::LogCapture log;
    InteractionTests::FakeLevel level;
    auto* go = engine::SceneObject::Create("Hero");
    go->SetActive(false);
    auto* hero = go->AddComponent<Game::Interaction::Actors::Actor>();
    hero->SetName("actor_character_pibbo");
    level.RegisterActor(hero);
    engine::DiContainer container;
    container.Bind<Game::Levels::Internal::Interfaces::ILevel>().FromInstance(&level).AsSingle();
    auto* system = engine::SceneObject::Create("Endowments")
                       ->AddComponent<Game::Interaction::Endowments::ActorEndowmentSystem>();
    container.Inject(*system);
    auto* endowment =
        engine::ConfigAsset::CreateInstance<Game::Interaction::Endowments::ActorEndowmentBase>();
    endowment->SetTargetActors({"actor_character_pibbo", "actor_character_nobody"});
    system->Endow(endowment);
    system->Disendow(endowment);
    EXPECT_EQ(log.Messages(engine::LogType::Error),
              (std::vector<std::string>{
                  "Unable to Endow. Unable to find IActor: actor_character_nobody",
                  "Unable to Endow. Unable to find IActor: actor_character_nobody"}));
}

}  // namespace
