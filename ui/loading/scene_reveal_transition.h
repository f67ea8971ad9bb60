#pragma once
// Two ways to reveal a freshly shown scene over 1 s. RevealScene's stream runs the reveal on
// each subscription, then emits true and completes; it fails with an invalid-operation error,
// changing nothing, when the component cannot play it.
#include "engine/render/material.h"
#include "engine/routines/routine.h"
#include "engine/rx/observable.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace Tamblin::UI {

// A full-screen material pass whose "_Amount" goes from -0.25 (hidden) to 1 (shown); off at the
// lowest quality level. The pass itself is the drawing host's: the component keeps the material.
class SceneRevealTransition : public engine::GameBehaviour {
    ENGINE_OBJECT(SceneRevealTransition, engine::GameBehaviour)
public:
    static constexpr float kHidden = -0.25f;
    static constexpr float kRevealDuration = 1.0f;

    // Off when !showEffect (the old material stays); otherwise takes the material, hidden.
    void SetEffectMaterial(engine::Material* material, bool showEffect);
    engine::rx::ObservablePtr<bool> RevealScene();

    engine::Ref<engine::Material> transitionMaterial;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int amountId = 0;
};

// An overlay image that fades out.
class ImageSceneRevealTransition : public engine::GameBehaviour {
    ENGINE_OBJECT(ImageSceneRevealTransition, engine::GameBehaviour)
public:
    static constexpr float kRevealDuration = 1.0f;

    engine::rx::ObservablePtr<bool> RevealScene();

    engine::Ref<engine::Image> transitionImage;

protected:
    void OnDestroy() override;
};

}  // namespace Tamblin::UI
