/*
 * Starts a splash logo and runs its timed exit. Play fires the animator's trigger and the one-shot
 * sound; StopAndFadeOut halts the animator and leaves the rest to a coroutine, which lowers the
 * volume and raises the cover's alpha by the same elapsed time. A missing reference is skipped, so
 * the other parts still run.
 */
#include "ui/menu/animated_splash.h"

#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"

namespace Quillmoth::UI::Splash {

void AnimatedSplash::Play() {
    if (animator) animator->SetTrigger(playTrigger);
    if (audioSource && audioClip) audioSource->PlayOneShot(audioClip.get());
}

void AnimatedSplash::StopAndFadeOut(float duration) {
    if (animator) animator->SetEnabled(false);
    StartCoroutine(FadeOutRoutine(duration));
}

engine::Routine AnimatedSplash::FadeOutRoutine(float duration) {
    float startVolume = audioSource ? audioSource->volume() : 0.0f;
    engine::Color startColor = backgroundColor;
    startColor.a = 0;
    engine::Color endColor = backgroundColor;
    if (fadeOutRenderer) {
        // Made transparent before it is activated, so the cover does not flash up in an old
        // colour.
        fadeOutRenderer->SetColor(startColor);
        fadeOutRenderer->sceneObject()->SetActive(true);
    }
    float elapsed = 0;
    // With duration 2 and start volume 0.8, at 0.5 s t is 0.25: volume 0.6, cover at a quarter of
    // its final alpha. A duration of 0 or less skips the loop.
    while (elapsed < duration) {
        float t = engine::Mathf::Clamp01(elapsed / duration);
        if (audioSource) audioSource->SetVolume(startVolume * (1 - t));
        if (fadeOutRenderer) fadeOutRenderer->SetColor(startColor + (endColor - startColor) * t);
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // The loop's last pass ran with t below 1, so the end state is set here.
    if (audioSource) audioSource->Stop();
    if (fadeOutRenderer) fadeOutRenderer->SetColor(endColor);
}

}  // namespace Quillmoth::UI::Splash

ENGINE_REGISTER(Quillmoth::UI::Splash::AnimatedSplash, engine::GameBehaviour,
                "Quillmoth.UI.Splash.AnimatedSplash",
                t.Field("backgroundColor", &Quillmoth::UI::Splash::AnimatedSplash::backgroundColor);
                t.Field("animator", &Quillmoth::UI::Splash::AnimatedSplash::animator);
                t.Field("playTrigger", &Quillmoth::UI::Splash::AnimatedSplash::playTrigger);
                t.Field("fadeOutRenderer", &Quillmoth::UI::Splash::AnimatedSplash::fadeOutRenderer);
                t.Field("audioClip", &Quillmoth::UI::Splash::AnimatedSplash::audioClip);
                t.Field("audioSource", &Quillmoth::UI::Splash::AnimatedSplash::audioSource))
