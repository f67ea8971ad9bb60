// The slime colour mixer's data and machine: recipes by value, the voice by hero, the two slime
// layers and their blend, and the colour buttons' press and enabled states.
#include <gmock/gmock.h>

#include <string>

#include "activities/slime/slime_colour/color_button_action_performer.h"
#include "activities/slime/slime_colour/slime_color.h"
#include "activities/slime/slime_colour/slime_color_mixer_component.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "levels/heroes/voice/sound_config.h"
#include "tests/activities/slime/slime_colour_assets.h"
#include "tests/kit/world_test.h"

namespace {

using engine::Color;
using engine::Material;
using SlimeTests::MakeColor;
using SlimeTests::MakeRecipe;
using Tamblin::Activities::RevavEzadi::SlimeColor::ColorButtonActionPerformer;
using Tamblin::Activities::RevavEzadi::SlimeColor::SlimeColorMixerComponent;
using Tamblin::Activities::RevavEzadi::SlimeColor::SlimeColorRecipe;
using SlimeColorAsset = Tamblin::Activities::RevavEzadi::SlimeColor::SlimeColor;

const Color kRed{1, 0, 0, 1};
const Color kYellow{1, 1, 0, 1};
const Color kOrange{1, 0.5f, 0, 1};

class SlimeColourRecipeTest : public testkit::WorldTest {};

TEST_F(SlimeColourRecipeTest, RecipesMatchByValueInEitherOrder) {
    auto* red = MakeColor(kRed);
    auto* yellow = MakeColor(kYellow);
    auto* orange = MakeColor(kOrange);
    // Same value but another object, which shows that recipes compare colours and not pointers.
    auto* redTwin = MakeColor(kRed);
    // Green is off by 0.001, which must already count as another colour.
    auto* nearlyRed = MakeColor({1, 0.001f, 0, 1});
    auto* recipe = MakeRecipe(red, yellow, orange);
    // A recipe may ask for the same colour twice; then both poured colours have to be that one.
    auto* doubleRed = MakeRecipe(red, red, orange);
    struct Case {
        SlimeColorRecipe* recipe;
        SlimeColorAsset* a;
        SlimeColorAsset* b;
        bool satisfied;
    };
    // Red with red fails the red and yellow recipe because one colour cannot stand for both
    // inputs. A missing second colour never matches. For the double recipe, one matching side is
    // not enough.
    const Case cases[] = {
        {recipe, red, yellow, true},        {recipe, yellow, red, true},
        {recipe, redTwin, yellow, true},    {recipe, nearlyRed, yellow, false},
        {recipe, red, red, false},          {recipe, red, nullptr, false},
        {doubleRed, red, redTwin, true},    {doubleRed, red, yellow, false},
        {doubleRed, yellow, yellow, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
        EXPECT_EQ(c.recipe->IsSatisfied(c.a, c.b), c.satisfied);
    }
}

TEST_F(SlimeColourRecipeTest, VoiceIsChosenByTheHeroActorName) {
    auto* color = MakeColor(kOrange);
    auto* zinni = engine::ConfigAsset::CreateInstance<Tamblin::Audio::SoundConfig>();
    auto* pibbo = engine::ConfigAsset::CreateInstance<Tamblin::Audio::SoundConfig>();
    color->ZinniColorVO = zinni;
    color->PibboColorVO = pibbo;
    EXPECT_EQ(color->GetSoundForVorbo("actor_character_zinni"), zinni);
    EXPECT_EQ(color->GetSoundForVorbo("actor_character_pibbo"), pibbo);
    // Pibbo's line is the fallback for names that belong to no hero, and below for a missing
    // character too. Bunjo is known but has no line, so he gets null instead of the fallback.
    EXPECT_EQ(color->GetSoundForVorbo("actor_drone"), pibbo);
    EXPECT_EQ(color->GetSoundForVorbo("actor_character_bunjo"), nullptr);  // no line for him
    // The cast selects the overload that takes a character; a bare nullptr would not say which one
    // is meant.
    EXPECT_EQ(color->GetSoundForVorbo(
                  static_cast<const Tamblin::Levels::Characters::CharacterComponent*>(nullptr)),
              pibbo);
}

// The controller has states but no transitions, so only a direct play changes the state. The Press
// trigger is used up by nothing and stays set, which lets a test check it.
engine::Animator* MakeAnimator(engine::SceneObject* object,
                               std::initializer_list<const char*> states) {
    auto* animator = object->AddComponent<engine::Animator>();
    auto* controller = engine::ConfigAsset::CreateInstance<engine::AnimatorController>();
    controller->AddParameter("Press", engine::AnimatorControllerParameterType::Trigger);
    // Has to be a reference: the states are added to the controller's own layer, not to a copy.
    auto& layer = controller->AddLayer("Base Layer");
    for (const char* name : states) {
        engine::AnimatorState state;
        state.name = name;
        // Looping keeps a state current for as long as a test looks at it.
        state.loop = true;
        layer.states.push_back(state);
    }
    animator->SetRuntimeAnimatorController(controller);
    return animator;
}

engine::MeshRenderer* MakeRenderer(const std::string& name, engine::SceneObject* parent) {
    auto* object = engine::SceneObject::Create(name);
    object->transform()->SetParent(parent->transform());
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    auto* material = Material::Create("Slime");
    // Both colours start black, which no test expects, so a colour that was never written cannot
    // pass for a right one.
    material->SetColor("_MainColor", Color{0, 0, 0, 1});
    material->SetColor("_SecondaryColor", Color{0, 0, 0, 1});
    renderer->SetSharedMaterial(material);
    return renderer;
}

bool InState(engine::Animator* animator, const char* state) {
    return animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

class SlimeColourMixerTest : public testkit::WorldTest {
protected:
    SlimeColourMixerTest() {
        auto* object = engine::SceneObject::Create("Mixer");
        bottom = MakeRenderer("Bottom", object);
        top = MakeRenderer("Top", object);
        // These are the states the mixer is expected to enter, from rest through two pours to the
        // exit.
        animator = MakeAnimator(object, {"Idle", "PourColorOne", "PourColorTwo", "ColorExit"});
        mixer = object->AddComponent<SlimeColorMixerComponent>();
        mixer->SetParts(nullptr, bottom, top, animator);
        Frames(1);
    }

    static Color Main(engine::Renderer* r) { return r->material()->GetColor("_MainColor"); }
    static Color Second(engine::Renderer* r) { return r->material()->GetColor("_SecondaryColor"); }

    engine::MeshRenderer* bottom = nullptr;
    engine::MeshRenderer* top = nullptr;
    engine::Animator* animator = nullptr;
    SlimeColorMixerComponent* mixer = nullptr;
};

TEST_F(SlimeColourMixerTest, PoursKeepTheFirstColourBelowUntilTheBlendBringsTheOutput) {
    auto* red = MakeColor(kRed);
    auto* yellow = MakeColor(kYellow);
    auto* orange = MakeColor(kOrange);
    // With only one colour known, both layers take it as main and as secondary colour.
    mixer->SelectFirstColor(red);
    Frames(1);
    EXPECT_TRUE(InState(animator, "PourColorOne"));
    for (auto* r : {static_cast<engine::Renderer*>(bottom), static_cast<engine::Renderer*>(top)}) {
        EXPECT_EQ(Main(r), kRed);
        EXPECT_EQ(Second(r), kRed);
    }
    // The bottom layer keeps red as its main colour and takes yellow as its secondary one, while
    // the top layer turns fully yellow. Orange is only remembered as the output until the blend
    // starts.
    mixer->SelectSecondColor(yellow, orange);
    Frames(1);
    EXPECT_TRUE(InState(animator, "PourColorTwo"));
    EXPECT_EQ(mixer->OutputColor(), orange);
    EXPECT_EQ(Main(bottom), kRed);
    EXPECT_EQ(Second(bottom), kYellow);
    EXPECT_EQ(Main(top), kYellow);
    EXPECT_EQ(Second(top), kYellow);

    mixer->Signal_StartLerpingColor(0.5f);
    mixer->Signal_StartLerpingColor(0.5f);  // a second blend replaces the first
    // The 0.5 s blend plus a margin. Both bottom colours should then have arrived at orange,
    // compared with a small tolerance because blending leaves rounding errors.
    Seconds(0.7);
    for (const Color& c : {Main(bottom), Second(bottom)}) {
        EXPECT_NEAR(c.r, kOrange.r, 1e-4);
        EXPECT_NEAR(c.g, kOrange.g, 1e-4);
        EXPECT_NEAR(c.b, kOrange.b, 1e-4);
        EXPECT_NEAR(c.a, kOrange.a, 1e-4);
    }
    EXPECT_EQ(Main(top), kYellow);  // the top layer is not blended

    mixer->StartColorExit();
    Frames(1);
    EXPECT_TRUE(InState(animator, "ColorExit"));
    // Puts the given colour on both layers and returns to Idle, ready for the next round.
    mixer->ResetColor(kYellow);
    Frames(1);
    EXPECT_TRUE(InState(animator, "Idle"));
    EXPECT_EQ(Main(bottom), kYellow);
    EXPECT_EQ(Second(top), kYellow);
}

TEST_F(SlimeColourMixerTest, OneColourModeHidesTheTopLayerAndClipEventsReachTheHandlers) {
    mixer->SetOneColorMode(true);
    EXPECT_FALSE(top->sceneObject()->activeSelf());
    mixer->SetOneColorMode(false);
    EXPECT_TRUE(top->sceneObject()->activeSelf());

    int mixed = 0, exited = 0;
    // The events may fire before anyone has set a handler, and then nothing must happen.
    mixer->Signal_OnColorMixingDone();  // no handler: nothing
    mixer->Signal_OnColorExitDone();
    // Set only after the calls above, so a count of 1 comes from the second pair of calls alone.
    mixer->OnMixingFinished = [&] { ++mixed; };
    mixer->OnExitDone = [&] { ++exited; };
    mixer->Signal_OnColorMixingDone();
    mixer->Signal_OnColorExitDone();
    EXPECT_EQ(mixed, 1);
    EXPECT_EQ(exited, 1);
    // Without an output or a party the voice and the blend do nothing.
    mixer->Signal_SayNewColorVO();
    // No second colour was chosen, so there is no output to blend towards and the call has to
    // return quietly.
    mixer->Signal_StartLerpingColor(0.2f);
    mixer->Signal_MakeVorboLook();
}

class SlimeColourButtonTest : public testkit::WorldTest {
protected:
    SlimeColourButtonTest() {
        auto* object = engine::SceneObject::Create("Button");
        renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(Material::Create("Button"));
        animator = MakeAnimator(object, {"Idle", "Disabled"});
        button = object->AddComponent<ColorButtonActionPerformer>();
        // Lets the button start before it has its parts; each test hands them over afterwards with
        // the modifier it needs.
        Frames(1);
    }

    Color Shown() { return renderer->material()->color(); }

    engine::MeshRenderer* renderer = nullptr;
    engine::Animator* animator = nullptr;
    ColorButtonActionPerformer* button = nullptr;
};

TEST_F(SlimeColourButtonTest, DisablingDuringAPressWaitsForThePressToEnd) {
    // The last argument is the factor applied to the colour while the button is disabled.
    button->SetParts(renderer, animator, 0.5f);
    button->SetColor(MakeColor(kYellow));
    EXPECT_EQ(Shown(), kYellow);
    EXPECT_TRUE(button->CanPerform(nullptr));

    button->PressButtonAnimation();
    EXPECT_TRUE(animator->IsTriggerSet("Press"));
    // A button that is being pressed takes no second press.
    EXPECT_FALSE(button->CanPerform(nullptr));
    // The request is held back, not lost: colour and state stay as they are until the press is
    // reported done.
    button->SetButtonEnabledState(false, 0.15f);
    Frames(2);
    EXPECT_EQ(Shown(), kYellow);  // untouched while pressed
    EXPECT_TRUE(InState(animator, "Idle"));

    button->Signal_OnPressDone();
    Seconds(0.1);
    // Yellow (1, 1, 0, 1) times 0.5 gives (0.5, 0.5, 0, 0.5).
    EXPECT_EQ(Shown(), kYellow * 0.5f);  // alpha too
    EXPECT_TRUE(InState(animator, "Disabled"));
    EXPECT_FALSE(button->CanPerform(nullptr));

    // Starts another press on the disabled button, so that enabling meets one still under way.
    // Unlike disabling, it does not wait for Signal_OnPressDone.
    button->PressButtonAnimation();
    button->SetButtonEnabledState(true, 0);  // enabling ends the press at once
    EXPECT_FALSE(button->IsBeingPressed());
    EXPECT_TRUE(button->CanPerform(nullptr));
    Seconds(0.1);
    EXPECT_EQ(Shown(), kYellow);
    EXPECT_TRUE(InState(animator, "Idle"));
}

TEST_F(SlimeColourButtonTest, TheDefaultModifierKeepsTheColourWhenDisabled) {
    // Without a third argument the factor leaves the colour unchanged, so only the Disabled state
    // shows that the button is off.
    button->SetParts(renderer, animator);
    button->SetColor(MakeColor(kRed));
    button->SetButtonEnabledState(false, 0);
    Seconds(0.1);
    EXPECT_EQ(Shown(), kRed);
    EXPECT_TRUE(InState(animator, "Disabled"));
}

}  // namespace
