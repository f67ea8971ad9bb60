#pragma once
// Steps the two screens with a row of counted objects share: the big celebration, the game's
// outro, and the return to the menu of a round that cannot be built.
#include <functional>

#include "activities/shapes_counting/counting/counting_kit.h"
#include "activities/shapes_counting/counting/symbol_to_count.h"
#include "engine/routines/routine.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::Counting::Scripts {

class CountingSteps {
public:
    static constexpr float kGameAreaSeconds = 0.5f;
    static constexpr float kConfettiDelay = 0.5f;

    // The hero's big cheer and the big sting, the dispenser out and the play area sliding to the
    // centre (x 0, in-out-quad); the confetti a moment later.
    static engine::Routine BigCelebration(eVorbo vorbo, engine::Ref<Dispenser> dispenser,
                                          engine::Ref<engine::Transform> gameArea,
                                          engine::Ref<engine::SceneObject> confetti);
    // The target and the back button out, the row out one by one over `spread` seconds, and
    // `continuation` `pause` seconds after the last.
    static engine::Routine GameOutro(engine::Ref<DropTarget> target, engine::Ref<BackButton> back,
                                     SymbolsToCountRow& row, float spread, float pause,
                                     std::function<void()> continuation);
    // The menu without success, a frame later (after whatever opened the screen is done).
    static engine::Routine ReturnToMenuUnfinished();
};

}  // namespace Tamblin::Activities::Counting::Scripts
