/*
 * Handles taps on one object of a hidden-object picture. Two flags split the cases: still to be
 * found, already found, or decoy. A find fades in the outline and calls back once; the other two
 * shake the image.
 */
#include "activities/shapes_counting/shapes/hidden_object.h"

#include "activities/shapes_counting/shapes/audio_manager.h"
#include "engine/content/field_codec.h"
#include "engine/tween/tween_effects.h"
#include "engine/tween/tween_graphic.h"

namespace Tamblin::Activities::Shapes::Scripts::Screens::HiddenObjectScreen {

namespace {
AudioManager* Audio() {
    return AudioManager::_pInstance();
}
}  // namespace

void HiddenObject::Start() {
    // Keeps the designer's setting, because a find clears `isEnabled_` and a found object would
    // then look like a decoy.
    wasEnabled_ = isEnabled_;
}

void HiddenObject::OnDestroy() {
    if (_shakeTween) _shakeTween->Kill();
}

void HiddenObject::OnTap(const std::function<void()>& onTap) {
    if (wasEnabled_)
        if (auto* audio = Audio()) audio->Play_TapOnCorrectShape();
    if (isEnabled_) {
        if (_imgOutline) engine::TweenFade(_imgOutline.get(), 1.0f, kOutlineFadeDuration);
        // Cleared before the callback, so code run by `onTap` already sees this object as found.
        isEnabled_ = false;
        if (onTap) onTap();
        return;
    }
    if (!wasEnabled_)
        if (auto* audio = Audio()) audio->Play_SymbolPlacedIncorrectly();
    // Finishes a running shake first, so quick taps do not stack shakes on one image.
    if (_shakeTween && _shakeTween->IsActive()) _shakeTween->Complete();
    if (!_img) return;
    _shakeTween = engine::TweenShakePosition(_img->transform(), kShakeDuration,
                                             engine::Vector3{20, 1, 1}, 10, 90, false, true);
    if (_shakeTween) _shakeTween->SetEase(engine::Ease::OutQuad);
}

ENGINE_REGISTER(HiddenObject, engine::GameBehaviour,
                "Tamblin.Activities.Shapes.Scripts.Screens.HiddenObjectScreen.HiddenObject",
                t.Field("_collider", &HiddenObject::_collider);
                t.Field("_img", &HiddenObject::_img);
                t.Field("_imgOutline", &HiddenObject::_imgOutline);
                t.Field("_pIsEnabled", &HiddenObject::isEnabled_))

}  // namespace Tamblin::Activities::Shapes::Scripts::Screens::HiddenObjectScreen
