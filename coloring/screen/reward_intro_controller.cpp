/*
 * Shows a reward item enlarged under another parent, celebrates it with particles and returns it
 * to where it was. DoIntroAnimationForRewardItem records the item's place in a Home and raises it,
 * Celebrate waits and bursts the particles, and JumpBack moves the item back. The Home is passed
 * by value because the routines outlive the call that made it. The item may be destroyed while
 * they wait, so they test it again after each wait.
 */
#include "coloring/screen/reward_intro_controller.h"

#include <algorithm>

#include "core/geometry/jump_curve.h"
#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace QXV::UI {

namespace {
// Added on the way up and taken off in JumpBack; both calls must use the same value or the orders
// drift.
constexpr int kSortingLift = 6;
}

void RewardIntroController::Awake() {
    animator = GetComponent<engine::Animator>();
}

void RewardIntroController::ShiftSpriteRendererOrders(engine::SceneObject* item, int sign,
                                                      int step) {
    // The shift is relative, so the item's parts keep their order among themselves; inactive
    // children are shifted too.
    if (!item) return;
    for (auto* r : item->GetComponentsInChildren<engine::ParticleSystemRenderer>(true))
        r->SetSortingOrder(r->sortingOrder() + sign * step);
    for (auto* r : item->GetComponentsInChildren<engine::SpriteRenderer>(true))
        r->SetSortingOrder(r->sortingOrder() + sign * step);
}

void RewardIntroController::SetRewardButtonState(engine::SceneObject* item, bool state) {
    if (!item) return;
    if (auto* button = item->GetComponentInChildren<engine::Button>(true))
        button->SetEnabled(state);
}

void RewardIntroController::ClearRewardParticleEmitters(engine::SceneObject* item) {
    if (!item) return;
    for (auto* p : item->GetComponentsInChildren<engine::ParticleSystem>(true)) p->Clear();
}

void RewardIntroController::SetRewardParticleEmittersState(engine::SceneObject* item, bool state) {
    if (!item) return;
    // Only the renderers are switched; the particle systems themselves are not stopped.
    for (auto* p : item->GetComponentsInChildren<engine::ParticleSystem>(true))
        if (auto* r = p->sceneObject()->GetComponent<engine::ParticleSystemRenderer>())
            r->SetEnabled(state);
}

// Expects an item at rest: called again before the item is back, it would record the temporary
// parent and enlarged scale as home.
void RewardIntroController::DoIntroAnimationForRewardItem(engine::SceneObject* item) {
    if (!item) return;
    ShiftSpriteRendererOrders(item, 1, kSortingLift);
    item->SetActive(true);

    // Recorded before the reparenting and scaling below, which change these values.
    Home home;
    auto* rect = dynamic_cast<engine::RectTransform*>(item->transform());
    home.rect = rect;
    home.parent = item->transform()->parent();
    home.anchoredPosition = rect ? rect->anchoredPosition() : engine::Vector2();
    home.localScale = item->transform()->localScale();
    home.canvas = item->GetComponentInChildren<engine::Canvas>(true);
    home.sortingOrder = home.canvas ? home.canvas->sortingOrder() : 0;

    if (auto* a = animator.get()) a->SetTrigger("IntroIn");

    item->transform()->SetParent(itemAnimationParentRect.get(), true);
    const engine::Vector3 scale = home.localScale * 2.0f;
    item->transform()->SetLocalScale(scale);
    if (rect) {
        // Centred on the new parent at the doubled size.
        const engine::Rect r = rect->rect();
        // A pivot off the middle needs an offset: pivot.x 0, width 100 and scale 2 give -100, half
        // of the 200 the item now spans. A centred pivot gives 0.
        const engine::Vector2 pivot = rect->pivot();
        rect->SetAnchoredPosition(
            {(pivot.x - 0.5f) * r.width * scale.x, (pivot.y - 0.5f) * r.height * scale.y});
    }
    // The item ends at 2 * 0.9 = 1.8 times its home scale.
    item->transform()->SetLocalScale(scale * 0.9f);

    // An order of 3 under an intro canvas of order 10 becomes 13; JumpBack sets the recorded 3
    // again.
    if (auto* canvas = home.canvas.get())
        canvas->SetSortingOrder(home.sortingOrder +
                                (rewardIntroCanvas ? rewardIntroCanvas->sortingOrder() : 0));

    StartCoroutine(Celebrate(item, home));
}

engine::Routine RewardIntroController::Celebrate(engine::Ref<engine::SceneObject> item, Home home) {
    co_await engine::WaitForSeconds(0.4f);
    if (!item) co_return;
    if (auto* a = item->GetComponent<engine::Animator>()) {
        a->SetTrigger("Pressed");
        a->SetTrigger("Normal");
    }
    if (auto* p = starsParticles.get()) p->Emit(50);
    if (auto* p = dotsParticles.get()) p->Emit(50);

    co_await engine::WaitForSeconds(3.6f);
    if (!item) co_return;
    // About 4 seconds in (0.4 + 3.6), particles are emptied and hidden before the jump, and the
    // button stays off until JumpBack has finished.
    ClearRewardParticleEmitters(item.get());
    SetRewardButtonState(item.get(), false);
    SetRewardParticleEmittersState(item.get(), false);
    StartCoroutine(JumpBack(item, home));
}

engine::Routine RewardIntroController::JumpBack(engine::Ref<engine::SceneObject> item, Home home) {
    constexpr float kDuration = 0.5f;
    // Reparenting comes first so that the start position and scale are read relative to the same
    // parent as the recorded ones; otherwise the curve would mix two coordinate spaces.
    item->transform()->SetParent(home.parent.get(), true);
    if (auto* a = animator.get()) a->SetTrigger("IntroOut");
    engine::RectTransform* rect = home.rect.get();
    const engine::Vector2 from = rect ? rect->anchoredPosition() : engine::Vector2();
    const engine::Vector3 fromScale = item->transform()->localScale();
    const Vimmet::JumpCurve jump({from.x, from.y, 0},
                                 {home.anchoredPosition.x, home.anchoredPosition.y, 0}, 0.3f);
    float time = 0;
    // With frames of 0.2 seconds the curve is read at 0, 0.4 and 0.8 and the loop stops at time
    // 0.6. The end point is not evaluated here, so the exact home values are set after the loop.
    while (time < kDuration) {
        if (!item) co_return;
        const engine::Vector3 p = jump.Evaluate(time / kDuration);
        if (auto* r = home.rect.get()) r->SetAnchoredPosition({p.x, p.y});
        item->transform()->SetLocalScale(engine::Vector3::Lerp(
            fromScale, home.localScale, std::clamp(time / kDuration, 0.0f, 1.0f)));
        time += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if (!item) co_return;
    if (auto* r = home.rect.get()) r->SetAnchoredPosition(home.anchoredPosition);
    item->transform()->SetLocalScale(home.localScale);
    if (auto* canvas = home.canvas.get()) canvas->SetSortingOrder(home.sortingOrder);
    ShiftSpriteRendererOrders(item.get(), -1, kSortingLift);

    co_await engine::WaitForSeconds(0.2f);
    if (!item) co_return;
    // Button and particle renderers are switched on whatever they were before the intro. Clearing
    // before showing drops particles left from the hidden time.
    SetRewardButtonState(item.get(), true);
    ClearRewardParticleEmitters(item.get());
    SetRewardParticleEmittersState(item.get(), true);
}

}  // namespace QXV::UI

ENGINE_REGISTER(QXV::UI::RewardIntroController, engine::GameBehaviour,
                "QXV.UI.RewardIntroController",
                t.Field("itemAnimationParentRect",
                        &QXV::UI::RewardIntroController::itemAnimationParentRect);
                t.Field("rewardIntroCanvas", &QXV::UI::RewardIntroController::rewardIntroCanvas);
                t.Field("vignetteGroup", &QXV::UI::RewardIntroController::vignetteGroup);
                t.Field("starsParticles", &QXV::UI::RewardIntroController::starsParticles);
                t.Field("dotsParticles", &QXV::UI::RewardIntroController::dotsParticles);
                t.Method("DoIntroAnimationForRewardItem",
                         &QXV::UI::RewardIntroController::DoIntroAnimationForRewardItem))
