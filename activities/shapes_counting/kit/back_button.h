#pragma once
// A screen's back button, shown and hidden with clips: the first frame of the show clip is the
// hidden pose, the first frame of the hide clip the shown one. What a click does is bound in the
// scene.
#include "activities/shapes_counting/kit/extensions.h"
#include "activities/shapes_counting/kit/kit_game.h"
#include "engine/animation/animation.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace Tamblin::Activities::ShapesCounting::Kit {

template <class G>
class BackButton : public engine::GameBehaviour {
    ENGINE_OBJECT(BackButton, engine::GameBehaviour)
public:
    void AnimateIn();
    void AnimateOut();
    void ShowImmediate();
    void HideImmediate();

    static void Describe(engine::TypeBuilder<BackButton>& t);

protected:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Animation> _animation;
    engine::Ref<engine::AnimationClip> _animClip_Show;
    engine::Ref<engine::AnimationClip> _animClip_Hide;
};

// On a confetti effect's object: each time it is enabled, asks the game's audio manager for the
// confetti sound with the effect's start delay, so the sound starts with the burst.
template <class G>
class ConfettiPfxAudio : public engine::GameBehaviour {
    ENGINE_OBJECT(ConfettiPfxAudio, engine::GameBehaviour)
public:
    void OnEnable() override;

    static void Describe(engine::TypeBuilder<ConfettiPfxAudio>&) {}
};

// --- definitions ---

CANVAS_KIT_TYPE(BackButton, engine::GameBehaviour, "BackButton")
CANVAS_KIT_TYPE(ConfettiPfxAudio, engine::GameBehaviour, "ConfettiPfxAudio")

template <class G>
void BackButton<G>::Describe(engine::TypeBuilder<BackButton>& t) {
    t.Field("_button", &BackButton::_button);
    t.Field("_animation", &BackButton::_animation);
    t.Field("_animClip_Show", &BackButton::_animClip_Show);
    t.Field("_animClip_Hide", &BackButton::_animClip_Hide);
    t.Method("AnimateIn", &BackButton::AnimateIn);
    t.Method("AnimateOut", &BackButton::AnimateOut);
    t.Method("ShowImmediate", &BackButton::ShowImmediate);
    t.Method("HideImmediate", &BackButton::HideImmediate);
}

template <class G>
void BackButton<G>::AnimateIn() {
    if (auto* b = _button.get()) b->SetInteractable(true);
    Extensions::RewindAndPlay(_animation.get(), _animClip_Show.get());
}

template <class G>
void BackButton<G>::AnimateOut() {
    if (auto* b = _button.get()) b->SetInteractable(false);
    Extensions::RewindAndPlay(_animation.get(), _animClip_Hide.get());
}

template <class G>
void BackButton<G>::ShowImmediate() {
    if (auto* b = _button.get()) b->SetInteractable(true);
    Extensions::SetToFirstFrame(_animation.get(), _animClip_Hide.get());
}

template <class G>
void BackButton<G>::HideImmediate() {
    if (auto* b = _button.get()) b->SetInteractable(false);
    Extensions::SetToFirstFrame(_animation.get(), _animClip_Show.get());
}

template <class G>
void ConfettiPfxAudio<G>::OnEnable() {
    auto* effect = sceneObject()->template GetComponent<engine::ParticleSystem>();
    if (!effect) return;
    if (auto* audio = G::AudioManager::_pInstance())
        audio->Play_Confetti(effect->main().startDelay);
}
}  // namespace Tamblin::Activities::ShapesCounting::Kit
