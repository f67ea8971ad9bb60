#pragma once
// The maker's logo scene: tints the background to its colour over 0.5 s, starts the animated
// logo a frame later, and hands the splash's fade-out to the logo.
#include "engine/events/subscription.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "ui/menu/animated_splash.h"
#include "ui/menu/splash_screen.h"

namespace Tamblin::UI {

class QuillmothSplashAnimation : public engine::GameBehaviour {
    ENGINE_OBJECT(QuillmothSplashAnimation, engine::GameBehaviour)
public:
    static constexpr float kTintDuration = 0.5f;

    engine::Color backgroundColor{0.7176471f, 0.9137255f, 0.94509804f, 1};
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<SplashScreen> splash;
    engine::Ref<Quillmoth::UI::Splash::AnimatedSplash> animatedSplash;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Subscription fadeOut;
};

}  // namespace Tamblin::UI
