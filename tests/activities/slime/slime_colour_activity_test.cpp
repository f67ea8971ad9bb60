// The colour mixer's rounds on the level kit: first and second colours by button or hero tap,
// the wait with its one-colour fallback, mixing by recipe with the pack recoloured at the second
// pour, the exit and cheer, taps dropped while busy, leaving and coming back, and bad content.
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "activities/slime/shared/i_revav_ezadi_provider.h"
#include "activities/slime/slime_colour/color_button_action_performer.h"
#include "activities/slime/slime_colour/slime_color.h"
#include "activities/slime/slime_colour/slime_color_activity.h"
#include "activities/slime/slime_colour/slime_color_activity_config.h"
#include "activities/slime/slime_colour/slime_color_mixer_component.h"
#include "engine/animation/animator.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tasks/task.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "levels/heroes/voice/sound_config.h"
#include "tests/activities/slime/slime_colour_assets.h"
#include "tests/kit/levels/level_kit.h"

namespace {

using engine::Color;
using SlimeTests::MakeColor;
using SlimeTests::MakeRecipe;
using Tamblin::Activities::RevavEzadi::Shared::IRevavEzadiProvider;
using Tamblin::Activities::RevavEzadi::SlimeColor::ColorButtonActionPerformer;
using Tamblin::Activities::RevavEzadi::SlimeColor::SlimeColorActivity;
using Tamblin::Activities::RevavEzadi::SlimeColor::SlimeColorMixerComponent;
using Tamblin::Activities::RevavEzadi::SlimeColor::SlimeColorRecipe;
using Tamblin::Activities::RevavEzadi::SlimeColor::SlimeColorState;
using SlimeColorAsset = Tamblin::Activities::RevavEzadi::SlimeColor::SlimeColor;
using Config =
    QXVMain::Scripts::Tamblin::Activities::RevavEzadi::SlimeColor::SlimeColorActivityConfig;
using State = SlimeColorState;

// Differs from every colour the buttons or the recipe can give, so a pack still at its start is
// easy to tell from one that was recoloured.
const Color kStart{0.2f, 0.8f, 0.2f, 1};
const Color kRed{1, 0, 0, 1};
const Color kYellow{1, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kOrange{1, 0.5f, 0, 1};

// The pack's colour: what was set, in order.
class FakeProvider : public IRevavEzadiProvider {
public:
    Color color = kStart;
    // Grows on every set, even one that repeats the current colour. The write at start puts the
    // same colour back, so `color` alone could not show it.
    std::vector<Color> sets;
    engine::Material* SharedSlimeMaterial() const override { return nullptr; }
    Color SlimeColor() const override { return color; }
    // Handlers are dropped, so a new colour notifies nobody here; tests read `color` and `sets`
    // instead.
    void AddOnSlimeUpdated(OnSlimeUpdatedDelegate) override {}
    void RemoveOnSlimeUpdated(const OnSlimeUpdatedDelegate&) override {}
    void SetSharedMaterialColor(const Color& c) override {
        color = c;
        sets.push_back(c);
    }
};

// Each call creates a material of its own, so two layers never share one and can show different
// colours.
engine::MeshRenderer* MakeLayer(const std::string& name, engine::Transform* parent) {
    auto* object = engine::SceneObject::Create(name);
    object->transform()->SetParent(parent);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Material::Create("Slime"));
    return renderer;
}

// The constructor prepares bindings and content, and Build makes the scene. Because they are
// apart, a test can still change `config` in between, as the same-colour test does with SetColors
// before it calls Build.
class SlimeColourActivityTest : public testkit::levels::LevelFixture {
protected:
    SlimeColourActivityTest() {
        // The binding has to stand before Build creates the activity. `provider` is declared at
        // the end of the class, but its initialiser runs before this body, so it already exists
        // here.
        container.Bind<IRevavEzadiProvider>()
            .FromInstance(std::static_pointer_cast<IRevavEzadiProvider>(provider))
            .AsSingle();
        cameras->known = {"main"};
        AddHeroes();
        party->leader = "actor_character_pibbo";
        red = MakeColor(kRed, true, "SlimeRed");
        yellow = MakeColor(kYellow, true, "SlimeYellow");
        blue = MakeColor(kBlue, true, "SlimeBlue");
        // Not mixable: orange may come out of a recipe but gets no button.
        orange = MakeColor(kOrange, false, "SlimeOrange");
        config = engine::ConfigAsset::CreateInstance<Config>();
        config->SetMainCameraId("main");
        // Orange sits second on purpose, so that skipping it shows: buttons 0, 1 and 2 get red,
        // yellow and blue. The recipe names yellow first, which lets a test pour in the opposite
        // order. The 5 is the wait for a second colour, in seconds.
        config->SetColors({red, orange, yellow, blue}, {MakeRecipe(yellow, red, orange)}, 5);
    }

    // The machine, `buttons` buttons and `spots` spots aside, then one frame so it starts; with
    // `wrongConfig` the config is a plain activity config.
    void Build(int buttonCount = 3, int spots = 2, bool wrongConfig = false) {
        ActivityConfig* given = config;
        if (wrongConfig) {
            given = engine::ConfigAsset::CreateInstance<ActivityConfig>();
            given->SetMainCameraId("main");
        }
        auto parts = MakeActivity<SlimeColorActivity>("slime_colour", given, [&](auto& p) {
            auto* machine = engine::SceneObject::Create("Machine");
            machine->transform()->SetParent(p.actors);
            mixer = machine->AddComponent<SlimeColorMixerComponent>();
            auto* bottom = MakeLayer("Bottom", machine->transform());
            top = MakeLayer("Top", machine->transform());
            // The mixer gets no animator, so no clip ever raises its events. Mixing and exit end
            // only when a test calls Signal_OnColorMixingDone and Signal_OnColorExitDone itself.
            mixer->SetParts(nullptr, bottom, top, nullptr);
            SlimeColorActivity::Parts fields;
            fields.colorMixer = mixer;
            for (int i = 0; i < buttonCount; ++i) {
                auto* object = engine::SceneObject::Create("Button" + std::to_string(i));
                object->transform()->SetParent(p.actors);
                auto* button = object->AddComponent<ColorButtonActionPerformer>();
                button->SetParts(MakeLayer("Face", object->transform()), nullptr);
                // Build appends to the fixture's list and never empties it, so a test that builds
                // twice must clear `buttons` first.
                buttons.push_back(button);
            }
            fields.colorButtons = buttons;
            for (int i = 0; i < spots; ++i) {
                auto* spot = engine::SceneObject::Create("Spot" + std::to_string(i));
                // Spot 0 lands at x = -8 and spot 1 at x = 8, both at z = 4. They lie on opposite
                // sides of the machine, so a hero's final place tells which one was chosen.
                spot->transform()->SetPosition({-8.0f + 16.0f * static_cast<float>(i), 0, 4});
                fields.outOfTheWayTransforms.push_back(spot->transform());
            }
            auto* front = engine::SceneObject::Create("Front");
            front->transform()->SetPosition({0, 1, 3});
            box = front->AddComponent<engine::BoxCollider>();
            box->SetIsTrigger(true);
            // With the object at (0, 1, 3) the box spans x from -2 to 2, y from 0 to 2 and z from
            // 2 to 4. Both spots lie outside it.
            box->SetSize({4, 2, 2});
            fields.frontOfTheMachineBoundingBox = box;
            auto* spotForBunjo = engine::SceneObject::Create("BunjoSpot");
            // Far enough from both other spots that the 1.0 tolerance used in the tests cannot
            // confuse them.
            spotForBunjo->transform()->SetPosition({0, 0, 6});
            fields.bunjoPosition = spotForBunjo->transform();
            p.activity->SetParts(fields);
        });
        activity = parts.activity;
        Frames(1);
    }

    // Calls the button's handler directly without asking CanPerform, so a tap can also be sent
    // while the machine is busy, and the activity has to drop it. The handler must be bound, which
    // it is not after a wrong config.
    void Tap(int i) {
        auto* button = buttons[static_cast<std::size_t>(i)];
        button->OnButtonClickedRequested(button);
    }
    State Now() const { return activity->CurrentState(); }
    // The first colour pressed and the machine waiting for the second.
    void FirstColour(int i) {
        Tap(i);
        // Handling the first colour takes more than 0.3 s, since a tap at that moment is still
        // dropped, and is over by 0.6 s.
        Seconds(0.6);
        // A failed ASSERT leaves only this helper; the calling test runs on. It also requires the
        // helper to return void.
        ASSERT_EQ(Now(), State::WaitingForOtherColor);
    }
    // True only if all three heroes are overridden. A false result therefore says that at least
    // one is not, without telling which.
    bool HeroTapsOverridden() const {
        for (const auto* hero : {&zinni, &bunjo, &pibbo})
            if (!hero->actor->IsOnTapOverriden()) return false;
        return true;
    }

    std::shared_ptr<FakeProvider> provider = std::make_shared<FakeProvider>();
    SlimeColorAsset* red = nullptr;
    SlimeColorAsset* yellow = nullptr;
    SlimeColorAsset* blue = nullptr;
    SlimeColorAsset* orange = nullptr;
    Config* config = nullptr;
    SlimeColorActivity* activity = nullptr;
    SlimeColorMixerComponent* mixer = nullptr;
    engine::BoxCollider* box = nullptr;
    engine::MeshRenderer* top = nullptr;
    std::vector<ColorButtonActionPerformer*> buttons;
};

TEST_F(SlimeColourActivityTest, StartPutsMixableColoursOnButtonsAndReappliesThePackColour) {
    Build();
    EXPECT_EQ(buttons[0]->Color(), red);
    EXPECT_EQ(buttons[1]->Color(), yellow);  // orange is not mixable
    EXPECT_EQ(buttons[2]->Color(), blue);
    EXPECT_FALSE(buttons[0]->IsEnabled());
    // Exactly one entry: the start writes the pack's own colour back once and changes nothing
    // else.
    EXPECT_EQ(provider->sets, std::vector<Color>{kStart});
    activity->Activate();
    EXPECT_EQ(Now(), State::ReadyToMix);
    EXPECT_TRUE(buttons[0]->IsEnabled());
    EXPECT_TRUE(HeroTapsOverridden());
    // The first round hints at once; a registered, resumed custom hint.
    EXPECT_TRUE(signaling->IsActive(activity));
    EXPECT_THAT(signaling->calls, testing::Contains("signal slime_colour"));
}

TEST_F(SlimeColourActivityTest, TwoColoursMixByRecipeEitherWayRoundAndTheMachineIsReadyAgain) {
    Build();
    activity->Activate();
    // The recipe is yellow with red, so the first pass pours against its order and the second pass
    // in its order. Both use the same activity, so the second pass also proves that a finished
    // round leaves the machine usable.
    for (const auto& [first, second] : {std::pair{0, 1}, std::pair{1, 0}}) {
        SCOPED_TRACE(testing::Message() << first << " then " << second);
        // Written straight to the field, so it leaves no entry in `sets`. Without these three
        // resets the second pass would still see the colour and the cheer of the first.
        provider->color = kStart;
        provider->sets.clear();
        party->celebrations.clear();
        FirstColour(first);
        EXPECT_EQ(activity->SelectedColors()[0], buttons[first]->Color());
        Tap(second);
        // The second tap does not reach Mixing by itself; the state machine needs a frame to move
        // on.
        Frames(1);
        EXPECT_EQ(Now(), State::Mixing);
        EXPECT_EQ(provider->sets, std::vector<Color>{kOrange});  // as the second pour starts
        EXPECT_EQ(mixer->OutputColor(), orange);
        EXPECT_FALSE(buttons[0]->IsEnabled());
        // Stands in for the clip's event. The change to ColorExit and the lock are checked with no
        // frame in between, so both must happen inside this call.
        mixer->Signal_OnColorMixingDone();
        EXPECT_EQ(Now(), State::ColorExit);
        EXPECT_TRUE(interaction->IsLocked());
        mixer->Signal_OnColorExitDone();
        // The cheer, the unlock and the return to ReadyToMix follow the exit over time and must
        // all be done within 1.1 s.
        Seconds(1.1);
        // The parentheses pick the count-and-value constructor: one Medium cheer, no more.
        EXPECT_EQ(party->celebrations,
                  std::vector<Tamblin::Levels::Activities::CelebrationKind>(
                      1, Tamblin::Levels::Activities::CelebrationKind::Medium));
        EXPECT_FALSE(interaction->IsLocked()) << testing::PrintToString(interaction->Holds());
        EXPECT_EQ(Now(), State::ReadyToMix);
        EXPECT_FALSE(activity->IsFirstRound());
        EXPECT_TRUE(buttons[0]->IsEnabled());
        EXPECT_THAT(signaling->calls, testing::Contains("reset"));
    }
    // Later rounds wait for the hint's timer: the one hint at once was the first round's.
    EXPECT_EQ(signaling->CallsOf("signal ").size(), 1u);
}

TEST_F(SlimeColourActivityTest, WaitingOutTheDelayMixesTheFirstColourWithItselfInOneLayer) {
    Build();
    activity->Activate();
    FirstColour(2);
    // This is 5.1 s after the press and the machine still waits, so the 5 s do not count from the
    // press but from the moment it began to wait. The next 0.6 s take it past the end.
    Seconds(4.5);
    EXPECT_EQ(Now(), State::WaitingForOtherColor);
    Seconds(0.6);
    EXPECT_EQ(Now(), State::Mixing);
    // Blue with blue is in no recipe, yet it mixes: a colour paired with itself gives itself.
    EXPECT_EQ(mixer->OutputColor(), blue);
    EXPECT_EQ(provider->sets.back(), kBlue);
    EXPECT_EQ(activity->SelectedColors()[0], blue);
    // With a single colour there is nothing to pour on top, so the upper layer is hidden.
    EXPECT_FALSE(top->sceneObject()->activeSelf());
}

TEST_F(SlimeColourActivityTest, SameColourTwiceSkipsTheRecipesAndTapsWhileBusyAreDropped) {
    // No recipes at all, so a mix that succeeds here cannot have come from one. It has to run
    // before Build, while the activity does not exist yet.
    config->SetColors({red, yellow, blue}, {}, 5);
    Build();
    activity->Activate();
    Tap(0);
    Tap(1);  // dropped: the first is being handled
    Seconds(0.3);
    Tap(1);  // still busy until the machine waits for the second colour
    EXPECT_EQ(activity->SelectedColors()[0], red);
    Seconds(0.3);
    ASSERT_EQ(Now(), State::WaitingForOtherColor);
    // The second slot already holds the first colour during the wait. If nobody presses again, the
    // pair is complete as it stands.
    EXPECT_EQ(activity->SelectedColors()[1], red);
    Tap(0);
    // Dropped as well, because the tap before it already gave the second colour. Had yellow been
    // taken, the output could not be red.
    Tap(1);
    Frames(1);
    EXPECT_EQ(Now(), State::Mixing);
    EXPECT_EQ(mixer->OutputColor(), red);
    EXPECT_EQ(provider->sets.back(), kRed);
}

TEST_F(SlimeColourActivityTest, ColoursNoRecipeCoversWarnAndGoBackReadyWithThePackColourKept) {
    Build();
    activity->Activate();
    FirstColour(0);
    Tap(2);  // red and blue: no recipe
    Frames(1);
    // The pattern leaves room between the two names because the message has more text after the
    // first colour's name.
    EXPECT_TRUE(log.Matches("No recipe mixes SlimeRed .* and SlimeBlue")) << log.Dump();
    EXPECT_EQ(Now(), State::ReadyToMix);
    // The single entry is the write at start. The recipe is looked up before the pack is
    // recoloured, so a failed pair leaves the slime as it was.
    EXPECT_EQ(provider->sets, std::vector<Color>{kStart});
    // If the busy flag stayed set here, every later tap would be dropped and the machine would be
    // stuck.
    EXPECT_FALSE(activity->IsMachineBusy());
    EXPECT_TRUE(buttons[0]->IsEnabled());
    EXPECT_FALSE(interaction->IsLocked());
}

TEST_F(SlimeColourActivityTest, HeroTapsPressTheShuffledButtonsWithNoRepeatAcrossAReshuffle) {
    Build();
    activity->Activate();
    std::vector<ColorButtonActionPerformer*> pressed;
    // Three buttons and twelve rounds go through the sequence four times, so the test crosses the
    // border between two shuffles three times.
    for (int round = 0; round < 12; ++round) {
        // Sequence and index are read before the tap, because the tap moves the index on and may
        // shuffle again.
        const auto sequence = activity->RandomSequence();
        const int index = activity->RandomIndex();
        (round % 2 ? zinni : bunjo).actor->NotifyOnActorTapped();
        pressed.push_back(sequence[static_cast<std::size_t>(index)]);
        EXPECT_EQ(activity->SelectedColors()[0], pressed.back()->Color());
        // Back to ready: a tap on a button gives the second colour, the machine mixes or starts
        // over.
        Seconds(0.6);
        // The second colour is red each time. After red or yellow the machine mixes, and after
        // blue there is no recipe and it goes straight back to ready, so both endings occur below.
        Tap(0);
        Frames(1);
        if (Now() == State::Mixing) {
            mixer->Signal_OnColorMixingDone();
            mixer->Signal_OnColorExitDone();
            Seconds(1.1);
        }
        ASSERT_EQ(Now(), State::ReadyToMix);
    }
    // Compares neighbours over the whole run. Within one shuffle they differ anyway; the pairs
    // that matter are the last of one shuffle and the first of the next.
    for (std::size_t i = 1; i < pressed.size(); ++i) EXPECT_NE(pressed[i], pressed[i - 1]) << i;
}

TEST_F(SlimeColourActivityTest, TappingPibboOrZinniSendsBunjoToHisSpotAndTappingBunjoDoesNot) {
    Build();
    activity->Activate();
    const auto bunjoStart = bunjo.object->transform()->position();
    bunjo.actor->NotifyOnActorTapped();
    // The first hero tap used entry 0 and moved the index to 1.
    EXPECT_EQ(activity->RandomIndex(), 1);
    // The override goes away as soon as a colour is accepted and returns when the machine waits
    // again, so heroes cannot press while it is busy.
    EXPECT_FALSE(HeroTapsOverridden());  // a colour was accepted
    Seconds(0.6);
    EXPECT_LT((bunjo.object->transform()->position() - bunjoStart).magnitude(), 0.1f);
    ASSERT_EQ(Now(), State::WaitingForOtherColor);
    EXPECT_TRUE(HeroTapsOverridden());
    // This tap supplies the second colour. Which button the shuffle picks does not matter, as
    // Bunjo walks to his spot whether or not a recipe fits.
    pibbo.actor->NotifyOnActorTapped();
    Seconds(3);
    // The tolerance of 1.0 allows for an agent that stops a little short of its target.
    EXPECT_LT((bunjo.object->transform()->position() - engine::Vector3{0, 0, 6}).magnitude(), 1.0f);
}

TEST_F(SlimeColourActivityTest, LeavingWhileWaitingPausesTheCountdownAndComingBackResumesIt) {
    Build();
    activity->Activate();
    FirstColour(0);
    Seconds(2);
    activity->Deactivate();
    EXPECT_FALSE(signaling->IsActive(activity));
    EXPECT_FALSE(HeroTapsOverridden());
    // Twice the whole wait. A countdown that kept running while away would have started the mix.
    Seconds(10);
    EXPECT_EQ(Now(), State::WaitingForOtherColor);
    EXPECT_EQ(activity->SelectedColors()[0], red);
    activity->Activate();
    EXPECT_TRUE(signaling->IsActive(activity));
    EXPECT_TRUE(HeroTapsOverridden());
    // About 2 s were used before leaving, so this brings the count to roughly 4.5 s and the next
    // second takes it past 5. A countdown started afresh would have had only 3.5 s by then and
    // would still be waiting.
    Seconds(2.5);
    EXPECT_EQ(Now(), State::WaitingForOtherColor);
    Seconds(1);
    EXPECT_EQ(Now(), State::Mixing);
}

TEST_F(SlimeColourActivityTest, LeavingDuringTheMixLocksNothingAndLeavesNoHeroTapsBehind) {
    Build();
    activity->Activate();
    FirstColour(0);
    Tap(1);
    Frames(1);
    activity->Deactivate();
    // The machine finishes its round even though the player is away, but the exit must not take
    // the interaction lock for an activity that is not active.
    mixer->Signal_OnColorMixingDone();
    EXPECT_FALSE(interaction->IsLocked());
    mixer->Signal_OnColorExitDone();
    // One frame is enough here, unlike the 1.1 s an active round needs after its exit.
    Frames(1);
    EXPECT_EQ(Now(), State::ReadyToMix);
    EXPECT_FALSE(HeroTapsOverridden());
    EXPECT_FALSE(signaling->IsActive(activity));
    activity->Activate();
    EXPECT_TRUE(HeroTapsOverridden());
    EXPECT_TRUE(signaling->IsActive(activity));
    // Leaving in the exit itself gives the lock back at once.
    FirstColour(0);
    Tap(1);
    Frames(1);
    mixer->Signal_OnColorMixingDone();
    EXPECT_TRUE(interaction->IsLocked());
    // The lock taken by the exit has to be released on leaving, since the exit's end may come much
    // later or find the activity inactive.
    activity->Deactivate();
    EXPECT_FALSE(interaction->IsLocked());
    // The late end of the exit must not unlock a second time. The lock is already gone, and a
    // refused unlock would leave its message in the log, which the last check rules out.
    mixer->Signal_OnColorExitDone();
    Frames(1);
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_THAT(
        log.Messages(),
        testing::Not(testing::Contains(testkit::levels::FakeLevelInteraction::kUnlockRefusal)));
}

TEST_F(SlimeColourActivityTest, ANewLookingSourceCancelsAndFreesTheOldOne) {
    Build();
    activity->Activate();
    // Gives the test a fresh source to start from, so the token taken next is known to be live.
    activity->ResetLookingCancellationToken();
    const engine::CancellationToken old = activity->LookingToken();
    bool ended = false;
    // Token and flag are parameters, not captures: parameters live in the coroutine's frame, while
    // captures would live in the lambda object. `done` is a reference, so `ended` must outlive the
    // task.
    auto wait = [](engine::CancellationToken token, bool& done) -> engine::Task<> {
        co_await engine::Task<>::Delay(30, engine::DelayType::DeltaTime, token);
        done = true;
    };
    auto task = wait(old, ended);
    activity->ResetLookingCancellationToken();
    EXPECT_TRUE(old.IsCancellationRequested());
    EXPECT_NE(activity->LookingToken(), old);
    EXPECT_FALSE(activity->LookingToken().IsCancellationRequested());
    // Longer than the 30 s delay, so a wait that was not cancelled would have set `ended` by now.
    Seconds(31);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(SlimeColourActivityTest, HeroesInFrontOfTheMachineStepAsideToTheClosestSpot) {
    Build();
    activity->Activate();
    // Zinni stands in front of the machine, Bunjo does not.
    auto* body = zinni.object->AddComponent<engine::BoxCollider>();
    body->SetIsTrigger(true);
    body->SetCenter({0, 1, 0});
    body->SetSize({1, 2, 1});
    zinni.colliders->MainCollider = body;
    zinni.character->SetCollidersProvider(zinni.colliders);
    // Her body is one unit wide, so it spans x from -1 to 0 and z from 2.5 to 3.5, well inside the
    // box. Standing left of the centre makes the spot at x = -8 the closer one.
    zinni.agent->Warp({-0.5f, 0, 3});
    Frames(1);
    const auto bunjoStart = bunjo.object->transform()->position();
    Tap(0);
    Seconds(5);
    EXPECT_LT((zinni.object->transform()->position() - engine::Vector3{-8, 0, 4}).magnitude(),
              1.0f);
    EXPECT_LT((bunjo.object->transform()->position() - bunjoStart).magnitude(), 0.1f);
    // The pusher took the other spot.
    EXPECT_LT((pibbo.object->transform()->position() - engine::Vector3{8, 0, 4}).magnitude(), 1.0f);
}

TEST_F(SlimeColourActivityTest, ThePusherStepsAsideAfterAPressUnlessTheNextColourCameFirst) {
    Build();
    activity->Activate();
    const auto start = pibbo.object->transform()->position();
    Tap(0);
    // Late enough for the machine to accept a second colour, and early enough to come before the
    // pusher starts to walk.
    Seconds(0.55);
    Tap(1);  // before the pusher's 0.8 s: its walk away is cancelled with the looking scope
    Seconds(3);
    EXPECT_LT((pibbo.object->transform()->position() - start).magnitude(), 0.1f);
    // Ends the first round by hand so that the second half starts from ReadyToMix.
    mixer->Signal_OnColorMixingDone();
    mixer->Signal_OnColorExitDone();
    Seconds(1.1);
    Tap(0);
    Seconds(6);  // no second colour: the pusher goes to the next spot
    EXPECT_LT((pibbo.object->transform()->position() - engine::Vector3{-8, 0, 4}).magnitude(),
              1.0f);
}

TEST_F(SlimeColourActivityTest, BadContent) {
    {
        SCOPED_TRACE("a config of another type");
        Build(3, 2, true);
        EXPECT_TRUE(log.Has(engine::LogType::Error, "Invalid config"));
        EXPECT_FALSE(activity->HasStateMachine());
        activity->Activate();
        EXPECT_FALSE(HeroTapsOverridden());
        EXPECT_FALSE(signaling->IsRegistered(activity));
        // No handler is bound, so Tap must not be used in this part.
        EXPECT_FALSE(buttons[0]->OnButtonClickedRequested);
        activity->Deactivate();
        EXPECT_FALSE(interaction->IsLocked());
    }
    {
        SCOPED_TRACE("no buttons, no spots");
        // Drops the first build's buttons; otherwise they would be handed to the second activity
        // and its list would not be empty.
        buttons.clear();
        // Removes the error logged for the wrong config, so that the count at the end covers only
        // this build. Empty lists are reported but are not errors.
        log.Clear();
        Build(0, 0);
        EXPECT_TRUE(log.Matches("_colorButtons holds no button")) << log.Dump();
        EXPECT_TRUE(log.Matches("_outOfTheWayTransforms holds no spot")) << log.Dump();
        activity->Activate();
        EXPECT_EQ(Now(), State::ReadyToMix);
        zinni.actor->NotifyOnActorTapped();  // no button to press
        // Runs the hint by hand, because it too has to cope with having no button to point at.
        signaling->Fire(activity);
        Seconds(2);
        EXPECT_EQ(activity->SelectedColors()[0], nullptr);
        EXPECT_EQ(Now(), State::ReadyToMix);
        EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
    }
}

}  // namespace
