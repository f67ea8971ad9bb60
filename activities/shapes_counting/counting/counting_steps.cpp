/*
 * Coroutines that start several animations at once and await only what the next step depends on.
 * Objects passed as Ref are tested right before use and skipped when absent, so a partly wired
 * screen still runs through its sequence.
 */
#include "activities/shapes_counting/counting/counting_steps.h"

#include "activities/shapes_counting/counting/game_flow.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_shortcuts.h"

namespace Tamblin::Activities::Counting::Scripts {

engine::Routine CountingSteps::BigCelebration(eVorbo vorbo, engine::Ref<Dispenser> dispenser,
                                              engine::Ref<engine::Transform> gameArea,
                                              engine::Ref<engine::SceneObject> confetti) {
    if (auto* audio = AudioManager::_pInstance()) {
        audio->Play_CelebrationBigVO(vorbo);
        audio->Play_CelebrationBigSting();
    }
    if (dispenser) dispenser->AnimateOut();
    // The slide is started and not awaited; the 0.5 s wait below matches its length, so the
    // confetti comes on as the area reaches the centre.
    if (gameArea)
        engine::TweenLocalMoveX(gameArea.get(), 0, kGameAreaSeconds)
            ->SetEase(engine::Ease::InOutQuad);
    co_await engine::WaitForSeconds{kConfettiDelay};
    if (confetti) confetti->SetActive(true);
}

// The row is held by reference across the waits and must outlive the routine; the other arguments
// are copies kept by the coroutine. The pause counts from the end of the row's animation.
engine::Routine CountingSteps::GameOutro(engine::Ref<DropTarget> target,
                                         engine::Ref<BackButton> back, SymbolsToCountRow& row,
                                         float spread, float pause,
                                         std::function<void()> continuation) {
    if (target) target->AnimateOut();
    if (back) back->AnimateOut();
    co_await row.AnimateOut(spread);
    co_await engine::WaitForSeconds{pause};
    if (continuation) continuation();
}

engine::Routine CountingSteps::ReturnToMenuUnfinished() {
    co_await engine::NextFrame{};
    if (GameFlow* flow = GameFlow::_pInstance()) flow->GoToCountingSubMenu(false);
}

}  // namespace Tamblin::Activities::Counting::Scripts
