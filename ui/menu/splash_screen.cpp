/*
 * Takes one splash from fade-in to the loading of the next scene. Start sets a timer and fades the
 * group in, and from then on the timer or a key or touch seen by Update leads to
 * FadeOutAndLoadNextScene. That method lets only the first request through, announces the
 * fade-out, and loads the scene when the fade is done. Both fades go through FadeGroup, whose
 * completion callback drives the next step.
 */
#include "ui/menu/splash_screen.h"

#include "core/extensions/tamblin_utils.h"
#include "engine/addressables/addressables.h"
#include "engine/content/field_codec.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"

namespace Tamblin::UI {

void SplashScreen::Start() {
    // The 5 s count from here and include the 0.5 s fade-in. Left alone, the group is fully shown
    // for about 4.5 s and the next scene starts loading at about 6.5 s.
    StartCoroutine(Tamblin::Utils::DoAfter(splashDuration, [this] { FadeOutAndLoadNextScene(); }));
    // The tween starts from the group's current alpha, so a group saved as visible would show no
    // fade-in without this.
    if (splashGroup) splashGroup->SetAlpha(0);
    FadeGroup(1, fadeInDuration, [this] {
        isSkippable = true;
        if (audioSource && audioClip) audioSource->PlayOneShot(audioClip.get());
    });
}

void SplashScreen::Update() {
    if (!isSkippable) return;
    // The count is checked first, so GetTouch(0) is not asked for a touch that is not there.
    bool newTouch = engine::Input::touchCount() > 0 &&
                    engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
    if (engine::Input::anyKeyDown() || newTouch) FadeOutAndLoadNextScene();
}

void SplashScreen::FadeOutAndLoadNextScene() {
    // A key during the fade-out, or the timer, can still get here. After a skip at 4 s the fade
    // lasts until 5.5 s, and the timer firing at 5 s stops at this check.
    if (isLoadingNextScene) return;
    isLoadingNextScene = true;
    onFadeOut.Invoke(fadeDuration);
    FadeGroup(0, fadeDuration, [this] {
        // The pending automatic fade-out too.
        StopAllCoroutines();
        LoadNextScene();
    });
}

void SplashScreen::LoadNextScene() {
    engine::Addressables::LoadSceneAsync(nextSceneAddress, engine::LoadSceneMode::Single, true,
                                         100);
}

void SplashScreen::FadeGroup(float to, float duration, std::function<void()> done) {
    engine::Ref<engine::CanvasGroup> group = splashGroup;
    // Without a group the tween still runs its full time and calls done, so the scene chain goes
    // on.
    engine::Tween::To<float>([group] { return group ? group->alpha() : 0.0f; },
                             [group](float alpha) {
                                 if (group) group->SetAlpha(alpha);
                             },
                             to, duration)
        ->SetTarget(this)
        ->OnComplete(std::move(done));
}

void SplashScreen::OnDestroy() {
    // A fade still running must not call back into a splash that is gone.
    engine::Tween::KillTweens(this);
}

void QuillmothSplashScreen::LoadNextScene() {
    SplashScreen::LoadNextScene();
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::SplashScreen, engine::GameBehaviour, "Tamblin.UI.SplashScreen",
                t.Field("splashGroup", &Tamblin::UI::SplashScreen::splashGroup);
                t.Field("audioClip", &Tamblin::UI::SplashScreen::audioClip);
                t.Field("audioSource", &Tamblin::UI::SplashScreen::audioSource);
                t.Field("nextSceneAddress", &Tamblin::UI::SplashScreen::nextSceneAddress);
                t.Method("FadeOutAndLoadNextScene",
                         &Tamblin::UI::SplashScreen::FadeOutAndLoadNextScene))
ENGINE_REGISTER(Tamblin::UI::QuillmothSplashScreen, Tamblin::UI::SplashScreen,
                "Tamblin.UI.QuillmothSplashScreen")
