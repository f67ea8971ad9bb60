// The party: roster and leader with the heroes' markers, the rotating pick, formations around
// walk targets, celebrations, group moves with a time-out, and the button push.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/services/update_service.h"
#include "engine/camera/camera.h"
#include "engine/content/config_asset.h"
#include "engine/core/errors.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "levels/heroes/consts.h"
#include "levels/heroes/party/active_character_indicator.h"
#include "levels/heroes/party/character_party_system.h"
#include "levels/heroes/party/party_formation.h"
#include "levels/heroes/party/party_formation_config.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"
#include "tests/kit/levels/level_kit.h"

namespace LevelsTests {

using namespace testkit::levels;
namespace {

using engine::Vector3;
using Game::Levels::Internal::Systems::Characters::ActiveCharacterIndicator;
using Game::Levels::Internal::Systems::Characters::CharacterPartySystem;
using Game::Levels::Internal::Systems::Characters::PartyFormation;
using Game::Levels::Internal::Systems::Characters::PartyFormationConfig;
using Tamblin::Levels::Activities::CelebrationKind;
using Tamblin::Levels::Characters::AnimationConsts;
using Tamblin::Levels::Characters::CharacterComponent;
using Names = std::vector<std::string>;

// Roster names double as keys for lookups, leader changes and formation captures. Tests compare
// them as whole strings, and one expected log message spells Pibbo's name out, so a change here
// must be made there too.
constexpr const char* kPibbo = "actor_character_pibbo";
constexpr const char* kBunjo = "actor_character_bunjo";
constexpr const char* kZinni = "actor_character_zinni";

// The per-frame hub, stepped by the test.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    // Each axis is checked on its own with a tolerance of 0.0001, because slot positions come out
    // of a normalised direction and carry float rounding, as in 22.1213203.
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Only the update event is live here. Coroutines and scheduled actions are dropped and answered
// with empty handles, so code under test that relies on them for progress would wait forever with
// this service.
class ManualUpdateService : public Core::UpdateService::Interfaces::IUpdateService {
public:
    // Handlers run inside this call, so a test can check moved slots on the very next line without
    // stepping a frame.
    void Tick() { onUpdate_.Invoke(); }
    // Lets a test see that a formation hooks in once when it is built and unhooks when it is
    // disposed.
    std::size_t Subscribers() const { return onUpdate_.Count(); }

    void AddOnUpdateEvent(Quillmoth::Core::Delegate<> handler) override {
        onUpdate_.Add(std::move(handler));
    }
    void RemoveOnUpdateEvent(const Quillmoth::Core::Delegate<>& handler) override {
        onUpdate_.Remove(handler);
    }
    engine::Coroutine StartCoroutine(engine::Routine) override { return {}; }
    void StopCoroutine(const engine::Coroutine&) override {}
    engine::DisposablePtr StartCoroutineWithHandle(engine::Routine) override { return {}; }
    engine::DisposablePtr ScheduleAction(Action, TimeSpan) override { return {}; }
    engine::DisposablePtr ScheduleToMainThread(Action) override { return {}; }
    void ScheduleToMainThreadAndForget(Action) override {}
    engine::DisposablePtr ScheduleForNextFrame(Action) override { return {}; }
    void ScheduleForNextFrameAndForget(Action) override {}

private:
    Quillmoth::Core::DelegateList<> onUpdate_;
};

// Builds one party for each test and records its leader events. Heroes come in through Add, which
// gives each a marker; the recording handler depends on that, since it reads the marker of every
// hero in the roster without a null check.
class PartyTest : public testkit::WorldTest {
protected:
    PartyTest() {
        auto* go = engine::SceneObject::Create("Party");
        // The object stays inactive until the formation config and the cheer sound are set, so
        // whatever the component does on activation already finds them.
        go->SetActive(false);
        party = go->AddComponent<CharacterPartySystem>();
        config = engine::ConfigAsset::CreateInstance<PartyFormationConfig>();
        // With a forward displacement of 1 and a right displacement of 2, a target at (0, 0, 10)
        // approached along +z gets side slots at (2, 0, 11) and (-2, 0, 11). The expected
        // positions in the formation tests are worked out from these two numbers.
        config->ForwardDisplacement = 1.0f;
        config->RightDisplacement = 2.0f;
        party->SetPartyFormationConfig(config);
        cheer = engine::ConfigAsset::CreateInstance<Tamblin::Audio::SoundConfig>();
        cheer->SetSoundKey("SFX_Cheer");
        party->SetLargeCelebrationSound(cheer);
        go->SetActive(true);
        // The handler runs during the leader change, not after it, so it captures the half-updated
        // state of the markers. One call adds one entry to both lists, which keeps their indexes
        // in step.
        party->AddOnPartyLeaderSetEvent([this](const std::string& name) {
            leaderEvents.push_back(name);
            // What every marker shows while the event is raised.
            std::string shown;
            // One character per hero in roster order: with Pibbo, Bunjo and Zinni registered in
            // that order, "L-L" means that Pibbo and Zinni both count as leader at that moment.
            for (auto* hero : party->Characters())
                shown += hero->ActiveIndicator()->IsActiveLeader() ? "L" : "-";
            markersAtEvent.push_back(shown);
        });
    }

    // A hero with a marker (its own child object) at `position`.
    TestHero& Add(const std::string& name, Vector3 position = {}, bool withAgent = false) {
        // The returned reference points into the deque and stays valid while more heroes are added
        // at the end.
        heroes.push_back(MakeHero({.name = name, .position = position, .withAgent = withAgent}));
        TestHero& hero = heroes.back();
        auto* marker = engine::SceneObject::Create(name + "_marker");
        // The marker is a child with its own active flag, so it can be shown or hidden without
        // switching the hero off.
        marker->transform()->SetParent(hero.object->transform());
        auto* indicator = marker->AddComponent<ActiveCharacterIndicator>();
        // The marker gets the hero's drag component, through which a drag can show it on a hero
        // who does not lead.
        indicator->SetParts(nullptr, hero.drag);
        hero.character->SetActiveIndicator(indicator);
        // Registering comes last: from here on a leader event may read this hero's marker, so it
        // must already be set.
        party->Register(hero.character);
        return hero;
    }
    static bool MarkerShown(const TestHero& hero) {
        return hero.character->ActiveIndicator()->sceneObject()->activeSelf();
    }
    // Counts over the whole log since it was last cleared, so a later check must allow for sounds
    // started earlier in the same test.
    int CheerSounds() const {
        int n = 0;
        for (const auto& line : log.Messages())
            if (line.find("PlaySound") != std::string::npos &&
                line.find("SFX_Cheer") != std::string::npos)
                ++n;
        return n;
    }

    CharacterPartySystem* party = nullptr;
    PartyFormationConfig* config = nullptr;
    Tamblin::Audio::SoundConfig* cheer = nullptr;
    std::deque<TestHero> heroes;
    Names leaderEvents;
    Names markersAtEvent;
};

TEST_F(PartyTest, TheLeaderOrAnAvailableHero) {
    TestHero& pibbo = Add(kPibbo);
    Add(kBunjo);
    TestHero& zinni = Add(kZinni);
    TestHero& bunjo = heroes[1];
    EXPECT_FALSE(party->HasPartyLeader());
    // While nobody leads, no hero is left out, so all three are returned.
    EXPECT_EQ(party->GetAllNonPartyLeaderCharacters().size(), 3u);
    // A name outside the roster throws and leaves the party without a leader, as the next check
    // shows.
    EXPECT_THROW(party->SetPartyLeader("actor_user"), std::invalid_argument);
    EXPECT_FALSE(party->HasPartyLeader());

    party->SetPartyLeader(kPibbo);
    CharacterComponent* picked = nullptr;
    EXPECT_TRUE(party->TryGetPartyLeaderOrAvailableVorbo(picked));
    EXPECT_EQ(picked, pibbo.character);
    EXPECT_EQ(party->GetPartyLeader(), pibbo.actor);

    // The leader dragged, the others locked: nothing, and the leader stays.
    pibbo.drag->SetDragged(true);
    bunjo.actor->Lock();
    zinni.actor->Lock();
    EXPECT_FALSE(party->TryGetPartyLeaderOrAvailableVorbo(picked));
    // The output still held Pibbo from the first call, so this proves that a failed pick resets it
    // to null.
    EXPECT_EQ(picked, nullptr);
    EXPECT_TRUE(party->IsPartyLeader(kPibbo));

    // One free hero: it becomes leader, and the event names it.
    zinni.actor->Unlock();
    // Drops the event from making Pibbo leader, so the list below holds just the one raised by the
    // pick itself.
    leaderEvents.clear();
    // This call does more than look up: when the leader is not available it promotes the hero it
    // finds, here Zinni, the only one neither dragged nor locked.
    EXPECT_TRUE(party->TryGetPartyLeaderOrAvailableVorbo(picked));
    EXPECT_EQ(picked, zinni.character);
    EXPECT_EQ(party->GetPartyLeaderCharacter(), zinni.character);
    EXPECT_EQ(leaderEvents, Names{kZinni});
    EXPECT_FALSE(party->IsPartyLeader(kPibbo));
}

TEST_F(PartyTest, TheMarkerShowsTheLeaderAndADraggedHeroAndTheEventComesAtTheLeadersPlace) {
    TestHero& pibbo = Add(kPibbo);
    TestHero& bunjo = Add(kBunjo);
    Add(kZinni);
    for (const auto& hero : heroes) EXPECT_FALSE(MarkerShown(hero));

    party->SetPartyLeader(kZinni);
    // The event comes at Pibbo's place in the walk: Zinni, later in the roster, still shows the
    // old marker then. The same leader again raises the event again.
    party->SetPartyLeader(kPibbo);
    party->SetPartyLeader(kPibbo);
    EXPECT_EQ(leaderEvents, (Names{kZinni, kPibbo, kPibbo}));
    // The first change reaches Zinni last, giving "--L". The second marks Pibbo and raises the
    // event before Zinni is cleared, giving "L-L". By the third call Zinni has been cleared,
    // giving "L--".
    EXPECT_EQ(markersAtEvent, (Names{"--L", "L-L", "L--"}));
    EXPECT_TRUE(MarkerShown(pibbo));
    EXPECT_FALSE(MarkerShown(heroes[2]));

    party->SetPartyLeader(kBunjo);

    EXPECT_TRUE(MarkerShown(bunjo));
    // A drag shows a follower's marker while it lasts.
    pibbo.drag->SetDragged(true);
    EXPECT_TRUE(MarkerShown(pibbo));
    pibbo.drag->SetDragged(false);
    EXPECT_FALSE(MarkerShown(pibbo));
}

TEST_F(PartyTest, RosterLookupsAndWhatRegisteringRefuses) {
    TestHero& pibbo = Add(kPibbo);
    Add(kZinni);
    CharacterComponent *zinni = nullptr, *bunjo = nullptr, *found = nullptr;
    CharacterComponent* pibboFound = nullptr;
    // The outputs come in the order Zinni, Bunjo, Pibbo, which is not the order of the rotating
    // pick. All three have the same type, so swapped arguments would still compile.
    party->GetAllVorbo(zinni, bunjo, pibboFound);
    EXPECT_EQ(zinni, heroes[1].character);
    EXPECT_EQ(bunjo, nullptr);
    EXPECT_EQ(pibboFound, pibbo.character);
    EXPECT_TRUE(party->IsCharacter(kZinni));
    EXPECT_FALSE(party->TryGetCharacter(kBunjo, found));

    // A name already in the roster: an error, and no half entry.
    TestHero twin = MakeHero({.name = kPibbo});
    party->Register(twin.character);
    EXPECT_EQ(party->Characters().size(), 2u);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);

    // After the party's dispose, the heroes leaving and joining change nothing.
    party->SetPartyLeader(kPibbo);
    party->Dispose();
    // A second dispose must be accepted quietly; the error count further down stays at 1.
    party->Dispose();
    EXPECT_FALSE(party->HasPartyLeader());
    party->Unregister(pibbo.character);
    party->Register(twin.character);
    // Dispose clears the leader but keeps the roster: Pibbo is not taken out, and the twin is
    // neither added nor reported as a duplicate.
    EXPECT_EQ(party->Characters().size(), 2u);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    // Zinni was never unregistered, yet the name is refused, so after dispose no leader can be set
    // even from the old roster.
    EXPECT_THROW(party->SetPartyLeader(kZinni), std::invalid_argument);
}

TEST_F(PartyTest, TheRotatingPickCyclesPibboBunjoZinniAfterARandomStart) {
    // Registered in the reverse of the expected cycle, which shows that the picks do not follow
    // registration order.
    for (const char* name : {kZinni, kBunjo, kPibbo}) Add(name);
    Names picks;
    for (int i = 0; i < 4; ++i) picks.push_back(party->GetRandomCharacter(false)->Name());
    // Three heroes make a cycle of three, so the fourth pick is the first again.
    EXPECT_EQ(picks[3], picks[0]);
    const Names order{kPibbo, kBunjo, kZinni};
    const auto first = std::find(order.begin(), order.end(), picks[0]) - order.begin();
    // The start is random, so the order is checked relative to it: if Bunjo comes first, first is
    // 1 and the picks must be Bunjo, Zinni, Pibbo, Bunjo.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(picks[i], order[(first + i) % 3]);
    // An unregistered hero's turn is no hero.
    party->Unregister(heroes[1].character);  // Bunjo
    std::size_t nulls = 0;
    // Three picks in a row cover each turn once wherever the cycle stands, so exactly one of them
    // falls on the missing Bunjo.
    for (int i = 0; i < 3; ++i) nulls += party->GetRandomCharacter(true) == nullptr;
    EXPECT_EQ(nulls, 1u);
}

TEST_F(PartyTest, CelebrationsSkipDraggedHeroesAndTheLargeSoundStartsOncePerCheeringHero) {
    Add(kPibbo);
    TestHero& bunjo = Add(kBunjo);
    Add(kZinni);
    bunjo.drag->SetDragged(true);
    party->AllVorbosCelebrate(nullptr, CelebrationKind::Large);
    EXPECT_TRUE(heroes[0].animator->IsTriggerSet(AnimationConsts::BigCheer));
    EXPECT_FALSE(bunjo.animator->IsTriggerSet(AnimationConsts::BigCheer));
    EXPECT_TRUE(heroes[2].animator->IsTriggerSet(AnimationConsts::BigCheer));
    EXPECT_EQ(CheerSounds(), 2);

    party->AllVorbosCelebrate(nullptr, CelebrationKind::Medium);
    EXPECT_TRUE(heroes[0].animator->IsTriggerSet(AnimationConsts::MediumCheer));
    // Still the two sounds from the large celebration, so the medium one added none.
    EXPECT_EQ(CheerSounds(), 2);

    // A locked hero's cheer is not set, the other steps still run.
    heroes[2].animation->Lock();
    auto task = party->VorboCelebrateSmallAsync(heroes[2].character, nullptr);
    EXPECT_FALSE(heroes[2].animator->IsTriggerSet(AnimationConsts::SmallCheer));
    // The checks at 0.45 and 0.55 seconds bracket a wait of about half a second without depending
    // on the exact frame.
    Seconds(0.45);
    EXPECT_FALSE(task.IsCompleted());
    Seconds(0.1);
    EXPECT_TRUE(task.IsCompletedSuccessfully());

    // The party destroyed during the wait: the task ends cancelled.
    auto large = party->AllVorbosCelebrateAsync(nullptr, CelebrationKind::Large);
    Seconds(1.0);
    engine::Object::Destroy(party->sceneObject());
    Frames(2);
    EXPECT_TRUE(large.IsCanceled());
}

TEST_F(PartyTest, AGroupLookWithAweSpeaksEachAmazedLineThenCallsBack) {
    TestHero& pibbo = Add(kPibbo);
    Add(kBunjo);  // no voice set: looks in silence
    auto* voice = engine::ConfigAsset::CreateInstance<Tamblin::Audio::CharacterAudio>();
    auto* amazed = engine::ConfigAsset::CreateInstance<Tamblin::Audio::SoundConfig>();
    amazed->SetSoundKey("VO_Amazed");
    voice->SetLine("SurpriseAmazed", amazed);
    pibbo.character->SetAudio(voice);
    int done = 0;
    auto* sight = engine::SceneObject::Create("Sight")->transform();
    party->AllCharactersLookAtTransform(sight, 0.5f, true, [&] { ++done; });
    int lines = 0;
    // Adds 1 for each log line naming the sound. The lines are counted before any time passes, so
    // the voice starts within the call.
    for (const auto& line : log.Messages()) lines += line.find("VO_Amazed") != std::string::npos;
    EXPECT_EQ(lines, 1);
    Seconds(0.45);
    EXPECT_EQ(done, 0);
    Seconds(0.1);
    EXPECT_EQ(done, 1);
    // No awe, no time: silent, and called back at once.
    log.Clear();
    // With zero time the callback runs before the call returns, so done is checked without
    // stepping any frame.
    party->AllCharactersLookAtTransform(sight, 0, false, [&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(log.Matches("VO_Amazed"));
}

TEST_F(PartyTest, IdleLooksSkipLockedHeroesAndTheLeaderUnlessItIsAsked) {
    TestHero& pibbo = Add(kPibbo);
    TestHero& bunjo = Add(kBunjo);
    TestHero& zinni = Add(kZinni);
    party->SetPartyLeader(kPibbo);
    bunjo.actor->Lock();
    auto* side = engine::SceneObject::Create("Side")->transform();
    side->SetPosition({10, 0, 0});
    party->MakeIdleVorboLookAt(side, false, {});
    Seconds(1);
    // Heroes start out facing +z and the sight lies toward +x, so a forward z near 1 means not
    // turned and a forward x near 1 means turned.
    EXPECT_GT(pibbo.object->transform()->forward().z, 0.99f);
    EXPECT_GT(bunjo.object->transform()->forward().z, 0.99f);
    EXPECT_GT(zinni.object->transform()->forward().x, 0.9f);
    party->MakeIdleVorboLookAt(side, true, {});
    Seconds(1);
    EXPECT_GT(pibbo.object->transform()->forward().x, 0.9f);
}

TEST_F(PartyTest, FormationSlotsAroundATarget) {
    auto update = std::make_shared<ManualUpdateService>();
    TestHero& pibbo = Add(kPibbo, {0, 0, 0});
    TestHero& bunjo = Add(kBunjo, {3, 0, 8});
    TestHero& zinni = Add(kZinni, {-3, 0, 8});
    TestHero target = MakeHero({.name = "actor_target", .position = {0, 0, 10}});

    // The slots are laid out along the direction from leader to target, here from (0, 0, 0) to (0,
    // 0, 10). The positions are ready at once, before any tick.
    PartyFormation formation(update, config, pibbo.actor, target.actor);
    const auto& slots = formation.TransformList();
    ASSERT_EQ(slots.size(), 3u);
    // Slot 0 is the target's own transform, not a copy, while the side slots are objects made by
    // the formation.
    EXPECT_EQ(slots[0].get(), target.actor->Transform());
    EXPECT_EQ(slots[1]->sceneObject()->name(), "PartyFormation - idx:1");
    // Walking toward +z: slot 1 to the right (+x), slot 2 to the left, both beyond the target.
    ExpectNear(slots[1]->position(), {2, 0, 11});
    ExpectNear(slots[2]->position(), {-2, 0, 11});
    EXPECT_EQ(update->Subscribers(), 1u);

    // Each hero gets the slot nearest to it: Zinni at (-3, 0, 8) is about 3.16 from slot 2, 3.61
    // from the target and 5.83 from slot 1.
    EXPECT_EQ(formation.CapturePosition(zinni.actor), slots[2].get());
    EXPECT_EQ(formation.CapturePosition(pibbo.actor), slots[0].get());
    EXPECT_EQ(formation.CapturePosition(bunjo.actor), slots[1].get());
    EXPECT_THROW(formation.CapturePosition(bunjo.actor), engine::InvalidOperationException);
    formation.ReleasePosition(bunjo.actor);
    TestHero extra = MakeHero({.name = "actor_extra"});
    // Slot 1 is the only free one after the release, so the extra actor takes it and Bunjo is left
    // with nothing to capture.
    formation.CapturePosition(extra.actor);
    try {
        formation.CapturePosition(bunjo.actor);
        FAIL();
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Requrested a _transforms when none is available!");
    }
    try {
        // No slot is free here either, yet the error is the one about already holding a slot, so
        // that check comes before the search for a free one.
        formation.CapturePosition(extra.actor, 1);
        FAIL();
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(),
                     "IActoractor_extra is already capturing a transform from "
                     "PartyFormation: 1");
    }

    // A moving target takes the slots along; a moving leader alone does not.
    pibbo.object->transform()->SetPosition({10, 0, 10});
    update->Tick();
    ExpectNear(slots[1]->position(), {2, 0, 11});
    target.object->transform()->SetPosition({0, 0, 20});
    update->Tick();
    // The direction is now (-1, 0, 1) / sqrt 2.
    ExpectNear(slots[1]->position(), {0.70710678f, 0, 22.1213203f});
    ExpectNear(slots[2]->position(), {-2.1213203f, 0, 19.2928932f});
    formation.Dispose();
    EXPECT_EQ(update->Subscribers(), 0u);
}

TEST_F(PartyTest, FormationSlotsOnTheLeadersSpotCollapseOntoTheTarget) {
    TestHero& pibbo = Add(kPibbo, {0, 0, 5});
    TestHero target = MakeHero({.name = "actor_target", .position = {0, 0, 5}});
    // Leader and target share one point, so there is no direction to lay the slots along and both
    // displacements come to zero. The formation also accepts a null update service.
    PartyFormation formation(nullptr, config, pibbo.actor, target.actor);
    ExpectNear(formation.TransformList()[1]->position(), {0, 0, 5});
    ExpectNear(formation.TransformList()[2]->position(), {0, 0, 5});
    formation.Dispose();
    EXPECT_TRUE(formation.TransformList().empty());
    // Dispose must not take the target with it, although slot 0 is the target's own transform.
    EXPECT_TRUE(target.object->activeSelf());
}

TEST_F(PartyTest, ThePartyMakesAFormationPerTargetAndDropsItWithTheLastSlot) {
    TestHero& pibbo = Add(kPibbo, {0, 0, 0});
    TestHero& bunjo = Add(kBunjo, {1, 0, 0});
    TestHero target = MakeHero({.name = "actor_target", .position = {0, 0, 10}});

    // Nobody leads: the capturing hero leads the new formation.
    EXPECT_EQ(party->CaptureFormationPosition(kBunjo, target.actor), target.actor->Transform());
    // A name outside the roster gets null here, whereas SetPartyLeader throws for it.
    EXPECT_EQ(party->CaptureFormationPosition("actor_user", target.actor), nullptr);
    // Held through a Ref because the side object is destroyed later; the Ref then tests false,
    // which a raw pointer could not show.
    engine::Ref<engine::Transform> side(party->CaptureFormationPosition(kPibbo, target.actor));
    ASSERT_TRUE(side);
    EXPECT_NE(side.get(), target.actor->Transform());

    party->ReleaseFormationPosition(kPibbo, target.actor);
    party->ReleaseFormationPosition(kBunjo, target.actor);
    Frames(1);
    EXPECT_FALSE(side);  // the side object went with the formation
    // The formation went with its last slot, so one more release finds nothing for this target and
    // logs an error instead of throwing.
    party->ReleaseFormationPosition(kBunjo, target.actor);
    EXPECT_TRUE(
        log.Has(engine::LogType::Error, "Unable to find formation for target:actor_target"));

    // A new formation around the same target is led by the leader of now.
    party->SetPartyLeader(kPibbo);
    EXPECT_EQ(party->CaptureFormationPosition(kPibbo, target.actor), target.actor->Transform());
    EXPECT_NE(party->CaptureFormationPosition(kBunjo, target.actor), target.actor->Transform());
    (void)pibbo;
    (void)bunjo;
}

class PartyWalkTest : public PartyTest {
protected:
    // The floor has to exist before Walkers adds heroes with agents, which need a mesh to land on.
    void SetUp() override { MakeFloor(); }
    void Walkers() {
        Add(kPibbo, {0, 0, 0}, true);
        Add(kBunjo, {2, 0, 0}, true);
        Add(kZinni, {-2, 0, 0}, true);
        Frames(1);  // the agents land on the mesh
    }
};

TEST_F(PartyWalkTest, GroupMovesEndAtArrivalOrTimeOutAndAreCancelledWithTheirToken) {
    Walkers();
    // Read after the landing frame, since the later check asks for an exactly equal position.
    const Vector3 zinniStart = heroes[2].object->transform()->position();
    // Positions are handed out in roster order: Pibbo gets the first, Bunjo the second, Zinni
    // none. The time-out of 30 seconds lies beyond the 10 the test waits, so completion here can
    // only mean arrival.
    auto arrive = party->GoToPositionsWithTimeoutAsync({{0, 0, 3}, {2, 0, 3}}, {}, 1.0f, 30, false);
    ASSERT_TRUE(RunUntil([&] { return arrive.IsCompleted(); }, 10.0));
    EXPECT_TRUE(arrive.IsCompletedSuccessfully());
    EXPECT_LT(Vector3::Distance(heroes[1].object->transform()->position(), {2, 0, 3}), 0.3f);
    EXPECT_EQ(heroes[2].object->transform()->position(), zinniStart);  // no third position

    // The time-out ends it normally while the heroes walk on.
    auto timeout = party->GoToPositionsWithTimeoutAsync({{0, 0, -8}}, {}, 0.2f, 0.5f, true);
    Seconds(0.45);
    EXPECT_FALSE(timeout.IsCompleted());
    Seconds(0.1);
    EXPECT_TRUE(timeout.IsCompletedSuccessfully());
    EXPECT_TRUE(heroes[0].movement->IsMoving());

    // A cancelled token ends it cancelled at once.
    engine::CancellationTokenSource source;
    auto cancelled =
        party->GoToPositionsWithTimeoutAsync({{0, 0, 8}}, source.Token(), 1, 30, false);
    source.Cancel();
    Frames(1);
    EXPECT_TRUE(cancelled.IsCanceled());
}

TEST_F(PartyWalkTest, ThePushWalksTheLeaderThereFacesTheButtonAndPushes) {
    Walkers();
    auto* place = engine::SceneObject::Create("ButtonSpot")->transform();
    place->SetPosition({0, 0, 3});

    auto noLeader = party->TryPushButtonAsync(place, {}, 10);
    EXPECT_TRUE(noLeader.IsCompleted());
    EXPECT_FALSE(noLeader.GetResult());

    party->SetPartyLeader(kPibbo);
    // The spot is 3 units from Pibbo and the limit is 1, so the push is refused without a walk and
    // the result is there at once.
    auto tooFar = party->TryPushButtonAsync(place, {}, 1);
    EXPECT_FALSE(tooFar.GetResult());
    EXPECT_TRUE(log.Matches(
        R"(^\[CharacterPartySystem::TryPushButtonAsync\] Distance \(3(\.\d+)?\) is too far for \(actor_character_pibbo\) to push button $)"))
        << log.Dump();

    // A zero button: the leader faces the point one unit in front of the spot.
    auto push = party->TryPushButtonAsync(place, {}, 10);
    ASSERT_TRUE(
        RunUntil([&] { return heroes[0].animator->IsTriggerSet(AnimationConsts::PushButton); }));
    // The trigger is set before the task ends: the push still waits for a while afterwards, but
    // for less than the second stepped next.
    EXPECT_FALSE(push.IsCompleted());
    Seconds(1.0);
    ASSERT_TRUE(push.IsCompleted());
    EXPECT_TRUE(push.GetResult());
    const Vector3 forward = heroes[0].object->transform()->forward();
    EXPECT_GT(forward.z, 0.9f);
}

}  // namespace
}  // namespace LevelsTests
