#pragma once
// Minigame 1, round 1: N copies of one object in the dispenser, N silhouettes to drop them on,
// and a hero counting each placement aloud; the last one leads to round 2.
#include "activities/shapes_counting/counting/counting_kit.h"
#include "engine/routines/routine.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::Counting::Scripts::Screens {

class Screen_Minigame1_Round1 : public ScreenBase {
    ENGINE_OBJECT(Screen_Minigame1_Round1, ScreenBase)
public:
    static constexpr float kTargetsInDelay = 1.5f;
    static constexpr float kSignalDelay = 0.75f;
    static constexpr float kCountVoiceDelay = 0.2f;

    // The next number not complete, or any number of the range once all are.
    void StartGame();
    void StartGame(int number);
    void OnBtnBack();
    void OnDisable() override;

    int _pNumSymbolsToCount() const { return _numSymbolsToCount; }
    int _pNumCorrectlyAssignedSymbols() const { return _numCorrectlyAssignedSymbols; }
    const SymbolData* _pSymbol() const { return _symbol; }
    eVorbo _pVorbo() const { return _vorbo; }

    engine::Ref<Dispenser> _dispenser;
    engine::Ref<DropTargetManager> _dropTargetManager;
    engine::Ref<engine::SceneObject> _dropTargetPrefab;
    engine::Ref<engine::SceneObject> _confetti;
    engine::Ref<BackButton> _backButton;

private:
    void OnSymbolDroppedOnTarget(DispenserItem* item);
    engine::Routine Intro();
    engine::Routine Completion();

    const SymbolData* _symbol = nullptr;
    eVorbo _vorbo = eVorbo::Zinni;
    int _numSymbolsToCount = 0;
    int _numCorrectlyAssignedSymbols = 0;
};

}  // namespace Tamblin::Activities::Counting::Scripts::Screens
