/*
 * Steps through the groups with one coroutine, NextSplash, which waits, fades the current group
 * out, shows the next and starts itself again. Input does not touch the groups directly: Update
 * and BackButton start another NextSplash with no wait. Each call takes a new number from
 * nextSplashID, and an older call that finds its number outdated gives up, so only the latest one
 * moves pointer on.
 */
#include "ui/menu/splash_screen_groups.h"

#include <cmath>
#include <exception>

#include "core/services/service_container.h"
#include "engine/content/field_codec.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"

namespace Quillmoth::UI {

void SplashScreen::Start() {
    if (!IsValid()) return;
    Register(true);
    for (std::size_t i = 0; i < splashGroups.size(); ++i) {
        // An empty slot is skipped; the others are hidden, except the first.
        if (!splashGroups[i]) continue;
        splashGroups[i]->SetAlpha(i == 0 ? 1.0f : 0.0f);
        splashGroups[i]->sceneObject()->SetActive(i == 0);
    }
    StartCoroutine(NextSplash(durationInterval));
}

void SplashScreen::Update() {
    if (!IsValid() || !HandlesInput || completed) return;
    bool newTouch = engine::Input::touchCount() > 0 &&
                    engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
    if (engine::Input::anyKeyDown() || newTouch) StartCoroutine(NextSplash(0));
}

void SplashScreen::BackButton() {
    if (!IsValid() || backPressed || completed) return;
    backPressed = true;
    StartCoroutine(NextSplash(0));
}

// Past the last group pointer equals the number of groups and this returns null, which NextSplash
// takes as the end.
engine::CanvasGroup* SplashScreen::Current() const {
    if (pointer < 0 || pointer >= static_cast<int>(splashGroups.size())) return nullptr;
    return splashGroups[static_cast<std::size_t>(pointer)].get();
}

engine::Routine SplashScreen::NextSplash(float wait) {
    int id = ++nextSplashID;
    if (wait > 0) co_await engine::WaitForSeconds{wait};
    // If a key is pressed 1 s into a 4 s hold, the new call gets number 2. The first call wakes at
    // 4 s holding number 1 and leaves without touching anything.
    if (id != nextSplashID || completed) co_return;
    engine::CanvasGroup* group = Current();
    float startAlpha = group ? group->alpha() : 0.0f;
    // The time shrinks with what is left to fade: alpha 1 takes 1.5 s, alpha 0.4 takes 0.6 s.
    float duration = std::abs(startAlpha) * 1.5f;
    float elapsed = 0;
    // Aiming past zero makes the group clear a little before the duration ends.
    while (elapsed < duration && id == nextSplashID) {
        // From alpha 1 the value is 1 - 1.2 * t, which reaches zero at t = 0.83, about 1.25 s into
        // the 1.5 s.
        if (group)
            group->SetAlpha(startAlpha +
                            (-0.2f - startAlpha) * engine::Mathf::Clamp01(elapsed / duration));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // The loop also ends when a newer call takes over. That call owns the group now, so this one
    // must not hide it or advance pointer.
    if (id != nextSplashID) co_return;
    if (group) {
        group->SetAlpha(0);
        group->sceneObject()->SetActive(false);
    }
    ++pointer;
    if (auto* next = Current()) {
        next->SetAlpha(1);
        next->sceneObject()->SetActive(true);
        StartCoroutine(NextSplash(durationInterval));
        co_return;
    }
    // Set before the event is raised, so input arriving from here on starts no further step.
    completed = true;
    complete.Invoke();
    Register(false);
}

void SplashScreen::Register(bool push) {
    auto* buttons = Core::ServiceContainer::GetService<Inputs::IHardwareButtonService>();
    if (!buttons) return;
    try {
        if (push)
            buttons->PushListener(this);
        else
            buttons->PopListener(this);
    } catch (const std::exception& e) {
        // The listener stack is a convenience here: the splash runs on without it.
        engine::Debug::LogException(e, this);
    }
}

}  // namespace Quillmoth::UI

ENGINE_REGISTER(Quillmoth::UI::SplashScreen, engine::GameBehaviour, "Quillmoth.UI.SplashScreen",
                t.Field("splashGroups", &Quillmoth::UI::SplashScreen::splashGroups);
                t.Field("durationInterval", &Quillmoth::UI::SplashScreen::durationInterval);
                t.Field("HandlesInput", &Quillmoth::UI::SplashScreen::HandlesInput))
