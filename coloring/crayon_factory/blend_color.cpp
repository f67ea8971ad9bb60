/*
 * Runs a colour mix from the opened window to the stored crayon. Enable clears the last mix;
 * AddColor records a tapped colour in colorList and starts the DropColor coroutine, which calls
 * MixColors partway through its animation. MixColors leaves its result in blendedColor, and Save
 * hands that value to the store. The colour buttons are off while a drop runs and come back on at
 * its end. ReturnToToolbar and CloseButtonListener are the two ways out, and both stop the
 * ambience that Enable began.
 */
#include "coloring/crayon_factory/blend_color.h"

#include <algorithm>
#include <string>

#include "coloring/crayon_factory/color_creation_menu.h"
#include "coloring/screen/painting_ui_controller.h"
#include "coloring/stores/i_custom_crayon_repository.h"
#include "core/services/service_container.h"
#include "core/util/g_debug.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_effects.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/image.h"

namespace Tamblin::Activities::VorboCrayonFactory::Coloring {

namespace {

using ::Core::Util::GDebug::GDebug;
using Data::ICustomCrayonRepository;
using Quillmoth::Core::ServiceContainer;

void Play(const char* key) {
    engine::AudioMiddleware::PlaySound(key);
}

void SetShown(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Component references are passed whole and land here; references to scene objects are passed
// through get() so that they pick the overload above, since this one asks its argument for a
// sceneObject().
template <class C>
void SetShown(const engine::Ref<C>& component, bool shown) {
    if (component) component->sceneObject()->SetActive(shown);
}

void Trigger(engine::Animator* animator, const char* name) {
    if (animator) animator->SetTrigger(name);
}

engine::Image* ImageOf(engine::SceneObject* object) {
    return object ? object->GetComponent<engine::Image>() : nullptr;
}

template <class C>
engine::Image* ImageOf(const engine::Ref<C>& component) {
    return component ? ImageOf(component->sceneObject()) : nullptr;
}

// The image's colour straight to `end`, from wherever it is when the tween starts.
void TweenColor(engine::Image* image, const engine::Color& end, float duration) {
    if (!image) return;
    // The callbacks run after this function has returned, so they capture a reference by value and
    // test it at each step, as the image may be gone by then.
    engine::Ref<engine::Image> ref = image;
    engine::Tween::To<engine::Color>([ref] { return ref ? ref->color() : engine::Color::white(); },
                                     [ref](engine::Color c) {
                                         if (ref) ref->SetColor(c);
                                     },
                                     end, duration)
        ->SetTarget(image);
}

}  // namespace

void BlendColor::Start() {
    timer = 0;
    if (Mixer) animator = Mixer->GetComponent<engine::Animator>();
    if (celebrationCrayon)
        celebrationAnimator = celebrationCrayon->GetComponent<engine::Animator>();
}

void BlendColor::Update() {
    // Idle time counts only while the window is shown. With the default timeOut of 7, seven
    // seconds without a tap start one round of wiggles, and the count begins again at 0.
    if (!ColorMixer || !ColorMixer->activeSelf()) return;
    timer += engine::Time::deltaTime();
    if (timer >= timeOut) {
        StartCoroutine(CallToAction());
        timer = 0;
    }
}

void BlendColor::OnDisable() {
    timer = 0;
    StopAllCoroutines();
}

void BlendColor::Enable() {
    Play(ambienceSound);
    // A wiggle round still running from an earlier opening is stopped first, so that the two do
    // not overlap.
    if (buttonRoutine.running()) StopCoroutine(buttonRoutine);
    enableFirstMix = true;
    buttonRoutine = StartCoroutine(CallToAction());
    timer = 0;
    ResetColor();
    Trigger(doneAnim.get(), "DoneIdle");
    SetShown(celebrationParticles, false);
    SetShown(sparkleParticles, false);
    SetShown(colorDropAnim, false);
    SetShown(celebrationCrayon.get(), false);
    SetShown(ColorMixer.get(), true);
    SetShown(ColorMenu.get(), false);
    Trigger(animator.get(), "Idle");
    if (celebrationParticles) celebrationParticles->Stop();
    if (sparkleParticles) sparkleParticles->Stop();
    for (const auto& container : colorContainers) Trigger(container.get(), "Idle");
}

void BlendColor::ResetColor() {
    if (engine::Image* tank = ImageOf(Mixer.get())) tank->SetColor(engine::Color::white());
    colorList.clear();
}

void BlendColor::SetColorButtonsInteractable(bool interactable) {
    for (const auto& button : colorButtons)
        if (button) button->SetInteractable(interactable);
}

engine::Routine BlendColor::CallToAction() {
    co_await engine::WaitForSeconds(0.7f);
    // The buttons are off only while the wiggle travels along them: with six buttons at 0.1
    // seconds each, about 0.6 seconds.
    SetColorButtonsInteractable(false);
    Play(callToActionSound);
    for (const auto& button : colorButtons) {
        if (button) {
            // A punch still under way is killed before the next begins, so only one tween drives
            // the button's scale.
            engine::TweenKill(button->transform());
            engine::TweenPunchScale(button->transform(), {0.3f, 0.3f, 0.3f}, 0.3f, 1, 1);
        }
        co_await engine::WaitForSeconds(0.1f);
    }
    SetColorButtonsInteractable(true);
}

void BlendColor::AddColor(const engine::Color& color, engine::Animator* container) {
    timer = 0;
    SetColorButtonsInteractable(false);
    // A repeat of the only colour is not recorded: after red, red the list still holds one entry,
    // and the cleared enableFirstMix sends DropColor down the full drop instead of the first fill.
    // Once two colours are in, repeats are recorded and weigh on the average: red, blue, red
    // counts red twice.
    if (colorList.size() == 1 && colorList.front() == color) {
        enableFirstMix = false;
    } else {
        colorList.push_back(color);
        enableFirstMix = true;
    }
    if (animationRoutine.running()) StopCoroutine(animationRoutine);
    animationRoutine = StartCoroutine(DropColor(color, container));
}

// Both parameters are taken by value because the coroutine goes on after AddColor has returned,
// when a reference to the caller's colour could dangle. A full drop waits 2.7 seconds in all, the
// first fill 1.5, both well within the default timeOut that AddColor has just restarted.
engine::Routine BlendColor::DropColor(engine::Color color,
                                      engine::Ref<engine::Animator> container) {
    Trigger(container.get(), "Empty");
    Play(dropSound);
    co_await engine::WaitForSeconds(0.5f);

    if (colorList.size() == 1 && enableFirstMix) {
        Trigger(animator.get(), "InitMix");
        MixColors();
        co_await engine::WaitForSeconds(1);
        Trigger(container.get(), "Fill");
        Play(funnelSound);
        SetColorButtonsInteractable(true);
        co_return;
    }

    // The button is revealed on exactly the second recorded colour; a third finds the list at 3
    // and leaves the button as it is, and a repeated first colour leaves the list at 1.
    if (colorList.size() == 2 && doneButton) {
        doneButton->SetInteractable(true);
        Trigger(doneAnim.get(), "DoneAnim");
        Play(doneAppearsSound);
    }
    engine::Image* drop = ImageOf(colorDropAnim);
    if (drop) drop->SetColor(color);
    SetShown(colorDropAnim, true);
    Trigger(colorDropAnim.get(), "InitMix");
    co_await engine::WaitForSeconds(0.2f);

    // MixColors comes before the drop's tween because that tween aims at the blendedColor set
    // here.
    MixColors();
    co_await engine::WaitForSeconds(0.2f);

    TweenColor(ImageOf(colorDropAnim), blendedColor, 1);
    co_await engine::WaitForSeconds(0.2f);

    if (sparkleParticles) {
        sparkleParticles->sceneObject()->SetActive(true);
        sparkleParticles->Play();
    }
    co_await engine::WaitForSeconds(0.5f);

    Trigger(container.get(), "Fill");
    Play(funnelSound);
    co_await engine::WaitForSeconds(0.1f);

    SetShown(colorDropAnim, false);
    co_await engine::WaitForSeconds(1);

    if (sparkleParticles) {
        sparkleParticles->sceneObject()->SetActive(false);
        sparkleParticles->Stop();
    }
    SetColorButtonsInteractable(true);
}

void BlendColor::MixColors() {
    std::vector<engine::Vector3> triples;
    triples.reserve(colorList.size());
    // MixRGB is fed components from 0 to 255, while engine colours run from 0 to 1, hence the
    // scaling here and back below.
    for (const engine::Color& c : colorList) triples.push_back({c.r * 255, c.g * 255, c.b * 255});
    const engine::Vector3 mixed = MixRGB(triples);
    blendedColor = engine::Color(mixed.x / 255, mixed.y / 255, mixed.z / 255, 1);
    TweenColor(ImageOf(Mixer.get()), blendedColor, 1);
    // The hidden celebration crayon takes the colour at once, while the tank fades to it over a
    // second.
    if (engine::Image* crayon = ImageOf(celebrationCrayon.get())) crayon->SetColor(blendedColor);
}

engine::Vector3 BlendColor::MixRGB(const std::vector<engine::Vector3>& colors) const {
    // Leaves before the division by the count below, which would be by zero.
    if (colors.empty()) return {};
    engine::Vector3 grey;
    engine::Vector3 colour;
    // Yellow (255, 255, 0) and blue (0, 0, 255) have no grey part; their colour parts average to
    // 127.5 in each component, all of it common. Taking that out leaves zero, and half of it
    // returns as green: (0, 63.75, 0) at the default greenValue. A single colour comes back
    // unchanged, since without its smallest component its common part is 0.
    for (const engine::Vector3& c : colors) {
        const float w = std::min({c.x, c.y, c.z});
        grey = grey + engine::Vector3(w, w, w);
        colour = colour + (c - engine::Vector3(w, w, w));
    }
    const auto n = static_cast<float>(colors.size());
    grey = grey / n;
    colour = colour / n;
    const float common = std::min({colour.x, colour.y, colour.z});
    colour = colour - engine::Vector3(common, common, common);
    colour.y += common * greenValue;
    return grey + colour;
}

void BlendColor::SaveColor() {
    StartCoroutine(Save());
}

engine::Routine BlendColor::Save() {
    timer = 0;
    Play(pressSound);
    // Off at once, to keep a second tap from storing the same crayon again while the save is
    // awaited.
    if (doneButton) doneButton->SetInteractable(false);

    // Stays false without a store too, so a missing service takes the same error path as a refused
    // save.
    bool saved = false;
    const std::string pageId =
        paintingCanvasController ? paintingCanvasController->ColoringPageID() : std::string();
    if (auto* store = ServiceContainer::GetService<ICustomCrayonRepository>())
        saved = co_await store->Save(blendedColor, pageId);

    if (!saved) {
        GDebug::LogError(
            fmt::format("BlendColor - the new crayon of page {0} was not kept", pageId), this);
    } else {
        if (celebrationCrayon) {
            engine::Transform* crayon = celebrationCrayon->transform();
            crayon->SetLocalPosition({0, 0, 0});
            crayon->SetLocalScale({0, 0, 0});
            celebrationCrayon->SetActive(true);
        }
        Trigger(celebrationAnimator.get(), "InitCelebration");
        if (celebrationParticles) {
            celebrationParticles->sceneObject()->SetActive(true);
            celebrationParticles->Play();
        }
        Play(newCrayonSound);
        co_await engine::WaitForSeconds(1);
        Play(movesUpSound);
        co_await engine::WaitForSeconds(0.6f);
        SetShown(celebrationCrayon.get(), false);
        Trigger(animator.get(), "EmptyMix");
        Play(dropsOutSound);
        co_await engine::WaitForSeconds(1.2f);
    }
    ReturnToToolbar();
}

void BlendColor::ReturnToToolbar() {
    SetShown(ColorMixer.get(), false);
    SetShown(ColorMenu.get(), true);
    Play(windowCloseSound);
    engine::AudioMiddleware::StopAllOfSound(ambienceSound);
    if (paintingCanvasController) paintingCanvasController->ActivateColoringMenu();
    if (colorCreationMenu) colorCreationMenu->ActivateCustomCrayons();
    colorList.clear();
}

// DropColor and CallToAction turn the buttons on again only at their end; since they are stopped
// midway here, it has to be done by hand. colorList is left alone, as Enable empties it at the
// next opening.
void BlendColor::CloseButtonListener() {
    SetColorButtonsInteractable(true);
    StopAllCoroutines();
    Play(windowCloseSound);
    engine::AudioMiddleware::StopAllOfSound(ambienceSound);
    engine::AudioMiddleware::StopAllOfSound(dropSound);
    engine::AudioMiddleware::StopAllOfSound(funnelSound);
    engine::AudioMiddleware::StopAllOfSound(callToActionSound);
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Coloring

using Tamblin::Activities::VorboCrayonFactory::Coloring::BlendColor;

ENGINE_REGISTER(BlendColor, engine::GameBehaviour,
                "Tamblin.Activities.VorboCrayonFactory.Coloring.BlendColor",
                t.Field("greenValue", &BlendColor::greenValue);
                t.Field("ColorMixer", &BlendColor::ColorMixer);
                t.Field("ColorMenu", &BlendColor::ColorMenu);
                t.Field("doneAnim", &BlendColor::doneAnim);
                t.Field("colorDropAnim", &BlendColor::colorDropAnim);
                t.Field("celebrationCrayon", &BlendColor::celebrationCrayon);
                t.Field("celebrationParticles", &BlendColor::celebrationParticles);
                t.Field("paintingCanvasController", &BlendColor::paintingCanvasController);
                t.Field("colorCreationMenu", &BlendColor::colorCreationMenu);
                t.Field("Mixer", &BlendColor::Mixer);
                t.Field("sparkleParticles", &BlendColor::sparkleParticles);
                t.Field("colorButtons", &BlendColor::colorButtons);
                t.Field("doneButton", &BlendColor::doneButton);
                t.Field("colorContainers", &BlendColor::colorContainers);
                t.Field("timeOut", &BlendColor::timeOut); t.Method("Enable", &BlendColor::Enable);
                t.Method("SaveColor", &BlendColor::SaveColor);
                t.Method("CloseButtonListener", &BlendColor::CloseButtonListener);
                t.Method("ResetColor", &BlendColor::ResetColor))
