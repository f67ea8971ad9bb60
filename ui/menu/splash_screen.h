#pragma once
// One logo scene of the splash chain: its group fades in, holds, can be skipped by any key or a
// new touch once the fade-in is over, fades out and loads the next scene by its address (in
// single mode, so the splash is gone). The next scene loads exactly once, however the fade-out
// was started.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"

namespace Tamblin::UI {

class SplashScreen : public engine::GameBehaviour {
    ENGINE_OBJECT(SplashScreen, engine::GameBehaviour)
public:
    static constexpr float splashDuration = 5.0f;  // start to the automatic fade-out
    static constexpr float fadeDuration = 1.5f;    // the fade-out
    static constexpr float fadeInDuration = 0.5f;

    // Starts the fade-out, once.
    void FadeOutAndLoadNextScene();
    // Raised as the fade-out starts, with its duration.
    engine::Event<float>& OnFadeOut() { return onFadeOut; }

    bool IsSkippable() const { return isSkippable; }
    bool IsLoadingNextScene() const { return isLoadingNextScene; }

    engine::Ref<engine::CanvasGroup> splashGroup;
    engine::Ref<engine::AudioClip> audioClip;
    engine::Ref<engine::AudioSource> audioSource;
    std::string nextSceneAddress;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    virtual void LoadNextScene();

private:
    void FadeGroup(float to, float duration, std::function<void()> done);

    engine::Event<float> onFadeOut;
    bool isSkippable = false;
    bool isLoadingNextScene = false;
};

// The maker's logo scene; it loads its successor as every splash does.
class QuillmothSplashScreen : public SplashScreen {
    ENGINE_OBJECT(QuillmothSplashScreen, SplashScreen)
protected:
    void LoadNextScene() override;
};

}  // namespace Tamblin::UI
