#pragma once
// The maker's animated logo: Play starts its animation (the trigger "Play") and its sound;
// StopAndFadeOut freezes it where it is and covers it with the background colour while the sound
// fades to silence, in step with the splash's own fade-out.
#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/math/color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace Quillmoth::UI::Splash {

class AnimatedSplash : public engine::GameBehaviour {
    ENGINE_OBJECT(AnimatedSplash, engine::GameBehaviour)
public:
    void Play();
    void StopAndFadeOut(float duration);
    engine::Routine FadeOutRoutine(float duration);

    engine::Color backgroundColor{0.7176471f, 0.9137255f, 0.94509804f, 1};
    engine::Ref<engine::Animator> animator;
    std::string playTrigger = "Play";
    engine::Ref<engine::SpriteRenderer> fadeOutRenderer;
    engine::Ref<engine::AudioClip> audioClip;
    engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace Quillmoth::UI::Splash
