/*
 * Runs the logo scene's opening as a chain: a colour tween on the background, a one-frame wait,
 * then the logo's Play. Separately, it listens to the splash's fade-out event and passes the
 * duration on, so the logo fades in step with the splash. Both the subscription and the tween are
 * ended in OnDestroy.
 */
#include "ui/menu/quillmoth_splash_animation.h"

#include "core/extensions/tamblin_utils.h"
#include "engine/content/field_codec.h"
#include "engine/tween/tween.h"

namespace Tamblin::UI {

void QuillmothSplashAnimation::Start() {
    engine::Ref<Quillmoth::UI::Splash::AnimatedSplash> logo = animatedSplash;
    if (splash)
        fadeOut = splash->OnFadeOut().Subscribe([logo](float duration) {
            if (logo) logo->StopAndFadeOut(duration);
        });
    // The callbacks hold their own reference and check it on each use. With no image the tween has
    // nothing to colour but still runs its 0.5 s, so the logo starts all the same.
    engine::Ref<engine::Image> image = backgroundImage;
    engine::Tween::To<engine::Color>([image] { return image ? image->color() : engine::Color(); },
                                     [image](engine::Color c) {
                                         if (image) image->SetColor(c);
                                     },
                                     backgroundColor, kTintDuration)
        ->SetTarget(this)
        ->OnComplete([this, logo] {
            StartCoroutine(Tamblin::Utils::DoNextFrame([logo] {
                if (logo) logo->Play();
            }));
        });
}

// The tween's completion callback uses this object to start a coroutine, so the tween must not
// outlive it. KillTweens finds it through the target set in Start.
void QuillmothSplashAnimation::OnDestroy() {
    fadeOut.Reset();
    engine::Tween::KillTweens(this);
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::QuillmothSplashAnimation, engine::GameBehaviour,
                "Tamblin.UI.QuillmothSplashAnimation",
                t.Field("backgroundColor", &Tamblin::UI::QuillmothSplashAnimation::backgroundColor);
                t.Field("backgroundImage", &Tamblin::UI::QuillmothSplashAnimation::backgroundImage);
                t.Field("splash", &Tamblin::UI::QuillmothSplashAnimation::splash);
                t.Field("animatedSplash", &Tamblin::UI::QuillmothSplashAnimation::animatedSplash))
