#pragma once
// The cover the crayon factory shows while a pack's pages load: on at once, off by a 1 s fade.
// Without a canvas group it does nothing. Showing it, a new fade and disabling it kill a running
// fade where it stands.
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace Tamblin::Activities::VorboCrayonFactory::Submenu {

class LoadingCanvas : public engine::GameBehaviour {
    ENGINE_OBJECT(LoadingCanvas, engine::GameBehaviour)
public:
    static constexpr float kFadeDuration = 1.0f;

    // Activates the group's object at full opacity.
    void Show();
    // Fades the group to 0, then deactivates its object.
    void FadeOut();

    void OnDisable() override;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::TweenPtr fadeTween;

private:
    void StopFade();
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Submenu
