/*
 * Uncovers a scene over a fixed time, either by driving a material's "_Amount" or by fading out an
 * image. Both RevealScene methods only build a stream through RevealStream; the animation starts
 * on subscription, and each subscription runs its own. For the material variant, SetEffectMaterial
 * comes first: it supplies the material and puts it in the hidden state.
 */
#include "ui/loading/scene_reveal_transition.h"

#include <exception>
#include <functional>

#include "core/extensions/tamblin_utils.h"
#include "engine/app/quality_settings.h"
#include "engine/content/field_codec.h"
#include "engine/core/errors.h"
#include "engine/math/mathf.h"
#include "engine/render/shader.h"
#include "engine/rx/operators.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::UI {

namespace {

// Runs `reveal` as a routine of `owner` per subscription: true and completion at its end, the
// routine stopped when the subscription is disposed first.
engine::rx::ObservablePtr<bool> RevealStream(engine::GameBehaviour* owner,
                                             std::function<bool()> canPlay,
                                             std::function<void(float)> step, float duration,
                                             const char* refusal) {
    engine::Ref<engine::GameBehaviour> self(owner);
    // `refusal` is kept as a bare pointer, so it must outlive the stream; both callers pass string
    // literals.
    return engine::rx::Observable::Create<bool>(
        [self, canPlay = std::move(canPlay), step = std::move(step), duration,
         refusal](engine::rx::ObserverPtr<bool> observer) -> engine::DisposablePtr {
            // Checked on subscription, not when RevealScene is called, so a component switched off
            // in between refuses with an error instead of a value.
            if (!self || !canPlay()) {
                observer->OnError(
                    std::make_exception_ptr(engine::InvalidOperationException(refusal)));
                return engine::Disposable::Empty();
            }
            auto coroutine = self->StartCoroutine(
                Tamblin::Utils::DoActionForDuration(duration, step, [observer] {
                    observer->OnNext(true);
                    observer->OnCompleted();
                }));
            // Disposing before the end stops the routine, and the subscriber then gets neither the
            // value nor the completion.
            return engine::Disposable::Create([self, coroutine] {
                if (self) self->StopCoroutine(coroutine);
            });
        });
}

}  // namespace

void SceneRevealTransition::Start() {
    // At quality level 0 the component turns itself off, and RevealScene then answers with the
    // error, so callers need an error handler.
    amountId = engine::Shader::PropertyToID("_Amount");
    // The lowest quality shows no effect.
    if (engine::QualitySettings::GetQualityLevel() == 0) SetEnabled(false);
}

// Without the effect the component is disabled and the material it already holds is left as it is.
// Passing true sets the material but does not enable a disabled component.
void SceneRevealTransition::SetEffectMaterial(engine::Material* material, bool showEffect) {
    if (!showEffect) {
        SetEnabled(false);
        return;
    }
    transitionMaterial = material;
    // The property is looked up by name here, so the call does not depend on Start having set
    // amountId.
    if (transitionMaterial)
        transitionMaterial->SetFloat(engine::Shader::PropertyToID("_Amount"), kHidden);
}

engine::rx::ObservablePtr<bool> SceneRevealTransition::RevealScene() {
    engine::Ref<SceneRevealTransition> self(this);
    return RevealStream(
        this, [self] { return self && self->isActiveAndEnabled(); },
        [self](float u) {
            // Goes from kHidden at u = 0 to 1 at u = 1. Without a material nothing is drawn, yet
            // the stream still runs its time and completes.
            if (self && self->transitionMaterial)
                self->transitionMaterial->SetFloat(
                    engine::Shader::PropertyToID("_Amount"),
                    kHidden + (1.0f - kHidden) * engine::Mathf::Clamp01(u));
        },
        kRevealDuration, "SceneRevealTransition is off: the scene cannot be revealed");
}

void SceneRevealTransition::OnDestroy() {
    StopAllCoroutines();
}

engine::rx::ObservablePtr<bool> ImageSceneRevealTransition::RevealScene() {
    engine::Ref<ImageSceneRevealTransition> self(this);
    // Asks only whether the object is active in the hierarchy, not whether this component is
    // enabled, unlike the material variant.
    return RevealStream(
        this, [self] { return self && self->sceneObject()->activeInHierarchy(); },
        [self](float u) {
            if (!self || !self->transitionImage) return;
            // The current colour is read back so that only alpha changes: u = 0.25 gives 0.75, and
            // the end gives 0.
            auto color = self->transitionImage->color();
            color.a = 1.0f - engine::Mathf::Clamp01(u);
            self->transitionImage->SetColor(color);
        },
        kRevealDuration, "ImageSceneRevealTransition is inactive: the scene cannot be revealed");
}

void ImageSceneRevealTransition::OnDestroy() {
    StopAllCoroutines();
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::SceneRevealTransition, engine::GameBehaviour,
                "Tamblin.UI.SceneRevealTransition",
                t.Field("transitionMaterial",
                        &Tamblin::UI::SceneRevealTransition::transitionMaterial))
ENGINE_REGISTER(Tamblin::UI::ImageSceneRevealTransition, engine::GameBehaviour,
                "Tamblin.UI.ImageSceneRevealTransition",
                t.Field("transitionImage",
                        &Tamblin::UI::ImageSceneRevealTransition::transitionImage))
