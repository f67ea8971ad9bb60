#pragma once
// Minigame 2: over a fixed number of rounds, a row of objects to count and numerals of the
// completed numbers to choose from; a bar fills round by round. Wrong numerals spring back and
// the right one is signalled half a second later. It reports its screen views and never
// changes the progress.
#include <functional>
#include <vector>

#include "activities/shapes_counting/counting/counting_kit.h"
#include "activities/shapes_counting/counting/progress_bar.h"
#include "activities/shapes_counting/counting/symbol_to_count.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::Counting::Scripts::Screens {

class Screen_Minigame2 : public ScreenBase {
    ENGINE_OBJECT(Screen_Minigame2, ScreenBase)
public:
    static constexpr float SYMBOLS_TO_COUNT_ANIMATE_IN_DURATION = 0.75f;
    static constexpr float SYMBOLS_TO_COUNT_ANIMATE_OUT_DURATION = 0.25f;
    static constexpr std::string_view kScreenViewStart = "stem_counting_minigame";
    static constexpr std::string_view kScreenViewExit = "playpack_Counting";
    static constexpr std::string_view kNoCompletedNumberWarning =
        "The counting review needs a completed number; back to the menu";

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // With no completed number it does not start: a warning, and the menu without success.
    void StartGame();
    void StartRound(int roundNumber);
    void ClearSymbolsToCount();
    void OnBtnBack();

    const std::vector<int>& _pNumSymbolsForRounds() const { return _numSymbolsForRounds; }
    int _pRoundNumber() const { return _roundNumber; }
    int _pNumSymbols() const { return _numSymbols; }
    eVorbo _pVorbo() const { return _vorbo; }
    const std::vector<engine::Ref<SymbolToCount>>& _pSymbolsToCount() const {
        return _symbolsToCount.symbols();
    }

    engine::Ref<ProgressBar> _progressBar;
    engine::Ref<Dispenser> _dispenser;
    engine::Ref<engine::Transform> _gameArea;
    engine::Ref<SymbolToCount> _symbolToCountTemplate;
    engine::Ref<engine::Transform> _symbolsToCountContainer;
    engine::Ref<DropTarget> _dropTarget;
    engine::Ref<engine::SceneObject> _confetti;
    engine::Ref<BackButton> _backButton;

private:
    void OnSymbolDroppedOnTarget(DispenserItem* item);
    void OnSymbolDroppedNotOnTarget(DispenserItem* item);
    engine::Routine Intro();
    engine::Routine RoundIntro(int roundNumber);
    engine::Routine RoundOutro(float delay, std::function<void()> continuation);
    engine::Routine Completion();
    static void LogScreenView(std::string_view screen);

    SymbolsToCountRow _symbolsToCount;
    std::vector<int> _numSymbolsForRounds;
    int _roundNumber = 0;
    eVorbo _vorbo = eVorbo::Zinni;
    const SymbolData* _symbol = nullptr;
    int _numSymbols = 0;
    engine::Vector3 _gameAreaInitPos;
};

}  // namespace Tamblin::Activities::Counting::Scripts::Screens
