#pragma once
// The celebration of a new reward: the item flies to the middle of the screen at twice its size
// above the menu (its renderers and canvas lifted in the sorting order), sparkles, and after four
// seconds jumps back to its place in the list. Its button is off while it is away. All waits are
// in scaled game time.
#include "engine/animation/animator.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/particle_system.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace QXV::UI {

class RewardIntroController : public engine::GameBehaviour {
    ENGINE_OBJECT(RewardIntroController, engine::GameBehaviour)
public:
    void DoIntroAnimationForRewardItem(engine::SceneObject* item);
    // Adds sign x step to the sorting order of every particle and sprite renderer below the item.
    static void ShiftSpriteRendererOrders(engine::SceneObject* item, int sign, int step);
    // Enables or disables the first button below the item.
    static void SetRewardButtonState(engine::SceneObject* item, bool state);
    static void ClearRewardParticleEmitters(engine::SceneObject* item);
    // Shows or hides the renderers of the particle systems below the item.
    static void SetRewardParticleEmittersState(engine::SceneObject* item, bool state);

    void Awake() override;

    // Scene references.
    void Configure(engine::RectTransform* animationParent, engine::Canvas* introCanvas,
                   engine::ParticleSystem* stars, engine::ParticleSystem* dots) {
        itemAnimationParentRect = animationParent;
        rewardIntroCanvas = introCanvas;
        starsParticles = stars;
        dotsParticles = dots;
    }

private:
    // Where the item was before it flew in.
    struct Home {
        engine::Ref<engine::RectTransform> rect;
        engine::Ref<engine::Transform> parent;
        engine::Vector2 anchoredPosition;
        engine::Vector3 localScale;
        engine::Ref<engine::Canvas> canvas;
        int sortingOrder = 0;
    };
    engine::Routine Celebrate(engine::Ref<engine::SceneObject> item, Home home);
    engine::Routine JumpBack(engine::Ref<engine::SceneObject> item, Home home);

    engine::Ref<engine::RectTransform> itemAnimationParentRect;
    engine::Ref<engine::Canvas> rewardIntroCanvas;
    engine::Ref<engine::CanvasGroup> vignetteGroup;
    engine::Ref<engine::ParticleSystem> starsParticles;
    engine::Ref<engine::ParticleSystem> dotsParticles;
    engine::Ref<engine::Animator> animator;
};

}  // namespace QXV::UI
