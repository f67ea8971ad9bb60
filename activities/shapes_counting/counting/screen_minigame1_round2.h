#pragma once
// Minigame 1, round 2: the N objects of round 1 in a row and the numeral N to drop on the one
// target; the drop completes the number. Then the next number, or the menu once all are done.
#include <vector>

#include "activities/shapes_counting/counting/counting_kit.h"
#include "activities/shapes_counting/counting/symbol_to_count.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace Tamblin::Activities::Counting::Scripts::Screens {

class Screen_Minigame1_Round2 : public ScreenBase {
    ENGINE_OBJECT(Screen_Minigame1_Round2, ScreenBase)
public:
    static constexpr float SYMBOLS_TO_COUNT_ANIMATE_IN_DURATION = 0.75f;
    static constexpr float SYMBOLS_TO_COUNT_ANIMATE_OUT_DURATION = 0.25f;

    void Awake() override;
    void OnDisable() override;

    // A number without a numeral goes back to the menu without success.
    void StartGame(const SymbolData* symbol, eVorbo vorbo, int numSymbolsToCount);
    void OnBtnBack();
    void OnBtnNextNumber();

    const std::vector<engine::Ref<SymbolToCount>>& _pSymbolsToCount() const {
        return _symbolsToCount.symbols();
    }

    engine::Ref<Dispenser> _dispenser;
    engine::Ref<engine::Transform> _gameArea;
    engine::Ref<SymbolToCount> _symbolToCountTemplate;
    engine::Ref<engine::Transform> _symbolsToCountContainer;
    engine::Ref<DropTarget> _dropTarget;
    engine::Ref<engine::SceneObject> _confetti;
    engine::Ref<engine::Button> _btnNextNumber;
    engine::Ref<BackButton> _backButton;

private:
    void OnSymbolDroppedOnTarget(DispenserItem* item);
    engine::Routine Intro();
    engine::Routine Completion();
    engine::Routine Outro(std::function<void()> continuation);

    int _numSymbolsToCount = 0;
    eVorbo _vorbo = eVorbo::Zinni;
    SymbolsToCountRow _symbolsToCount;
    engine::Vector3 _gameAreaInitPos;
};

}  // namespace Tamblin::Activities::Counting::Scripts::Screens
