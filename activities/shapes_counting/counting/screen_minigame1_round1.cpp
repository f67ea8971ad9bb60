/*
 * Runs the first round of minigame 1, where the player drags as many copies of one picture onto
 * targets as the number being practised. StartGame picks the number, builds items and targets and
 * starts Intro; each drop reports to OnSymbolDroppedOnTarget, and the last one starts Completion,
 * which hands picture, hero and number to round 2. Save data is only read here; finishing this
 * round does not mark the number complete.
 */
#include "activities/shapes_counting/counting/screen_minigame1_round1.h"

#include "activities/shapes_counting/counting/game_flow.h"
#include "activities/shapes_counting/counting/save_data.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/random/random.h"

namespace Tamblin::Activities::Counting::Scripts::Screens {

void Screen_Minigame1_Round1::StartGame() {
    const GameData* data = GameData::_pInstance();
    const SaveData* save = SaveData::_pInstance();
    int number = 0;
    // Missing game data also lands in this branch and leaves the number at 0. The other branch is
    // reached only when some number of the range is incomplete, so the -1 of
    // GetNextUncompletedNumber does not get through.
    if (save && save->_pAreAllNumbersComplete()) {
        // Both ends of the range can come.
        if (data)
            number =
                engine::Random::Range(data->_pMinNumberToShow(), data->_pMaxNumberToShow() + 1);
    } else if (save) {
        number = save->GetNextUncompletedNumber();
    }
    StartGame(number);
}

// Builds a round for a given number. The picture and the hero are drawn once and kept, since round
// 2 continues with the same ones.
void Screen_Minigame1_Round1::StartGame(int number) {
    GameData* data = GameData::_pInstance();
    _numCorrectlyAssignedSymbols = 0;
    _symbol = data ? data->GetRandomObjectSymbol() : nullptr;
    _vorbo = data ? data->GetRandomVorbo() : eVorbo::Zinni;
    _numSymbolsToCount = number;

    if (Dispenser* dispenser = _dispenser.get()) {
        // Idle hints stay off until Intro has brought everything in. Old items are cleared first
        // because the dispenser is reused from round to round.
        dispenser->Set_pInactivitySignalingEnabled(false);
        dispenser->ClearItems();
        for (int i = 0; i < _numSymbolsToCount; ++i)
            dispenser->AddItem(_symbol,
                               [this](DispenserItem* item) { OnSymbolDroppedOnTarget(item); });
    }
    if (DropTargetManager* manager = _dropTargetManager.get()) {
        manager->DestroyDropTargets();
        // One target per item, so every item has a place. Each starts hidden and is revealed by
        // Intro.
        for (int i = 0; i < _numSymbolsToCount && _dropTargetPrefab; ++i) {
            engine::SceneObject* copy =
                engine::Instantiate(_dropTargetPrefab.get(), manager->transform());
            copy->SetActive(true);
            auto* target = copy->GetComponent<DropTarget>();
            if (!target) continue;
            target->SetSymbol(_symbol);
            target->Hide();
            manager->AddDropTarget(target);
        }
    }
    StartCoroutine(Intro());
}

// The dispenser and back button come in first, the targets after kTargetsInDelay, and hints start
// only kSignalDelay later, when there is something to drop onto.
engine::Routine Screen_Minigame1_Round1::Intro() {
    if (_dispenser) _dispenser->AnimateIn();
    if (_backButton) _backButton->AnimateIn();
    co_await engine::WaitForSeconds{kTargetsInDelay};
    if (_dropTargetManager) _dropTargetManager->AnimateInDropTargets({});
    co_await engine::WaitForSeconds{kSignalDelay};
    if (_dispenser) {
        _dispenser->SignalAvailableItems();
        _dispenser->Set_pInactivitySignalingEnabled(true);
    }
}

void Screen_Minigame1_Round1::OnSymbolDroppedOnTarget(DispenserItem*) {
    // Counted before the voice plays, so the first drop is spoken as one.
    ++_numCorrectlyAssignedSymbols;
    if (auto* audio = AudioManager::_pInstance())
        audio->Play_NumberVO(_vorbo, _numCorrectlyAssignedSymbols, kCountVoiceDelay);
    // The counter only rises during a round, so equality holds once and Completion starts a single
    // time. For the number 3, the first two drops return here and the third goes on.
    if (_numCorrectlyAssignedSymbols != _numSymbolsToCount) return;
    // Without this the idle hint could sound during the celebration.
    if (_dispenser) _dispenser->Set_pInactivitySignalingEnabled(false);
    StartCoroutine(Completion());
}

// Timed from the last drop: cheer and confetti at 1 s, dispenser and targets out at 4 s, round 2
// at 5 s.
engine::Routine Screen_Minigame1_Round1::Completion() {
    co_await engine::WaitForSeconds{1.0f};
    if (_confetti) _confetti->SetActive(true);
    if (auto* audio = AudioManager::_pInstance()) {
        audio->Play_CelebrationMediumVO(_vorbo);
        audio->Play_CelebrationMediumSting();
    }
    co_await engine::WaitForSeconds{3.0f};
    if (_dispenser) _dispenser->AnimateOut();
    if (_dropTargetManager) _dropTargetManager->AnimateOutDropTargets({});
    co_await engine::WaitForSeconds{1.0f};
    if (GameFlow* flow = GameFlow::_pInstance())
        flow->StartMinigame1_Round2(_symbol, _vorbo, _numSymbolsToCount);
}

// Leaves with false, meaning the round was not finished.
void Screen_Minigame1_Round1::OnBtnBack() {
    if (GameFlow* flow = GameFlow::_pInstance()) flow->GoToCountingSubMenu(false);
}

// Completion switches the confetti on and leaves it on; turning it off here lets the next round
// start with it inactive.
void Screen_Minigame1_Round1::OnDisable() {
    if (_confetti) _confetti->SetActive(false);
}

}  // namespace Tamblin::Activities::Counting::Scripts::Screens

namespace cs = Tamblin::Activities::Counting::Scripts::Screens;
// The chosen picture, hero and counters are left out, as StartGame sets them for each round.
ENGINE_REGISTER(cs::Screen_Minigame1_Round1, Tamblin::Activities::Counting::Scripts::ScreenBase,
                "Tamblin.Activities.Counting.Scripts.Screens.Screen_Minigame1_Round1",
                t.Field("_dispenser", &cs::Screen_Minigame1_Round1::_dispenser);
                t.Field("_dropTargetManager", &cs::Screen_Minigame1_Round1::_dropTargetManager);
                t.Field("_dropTargetPrefab", &cs::Screen_Minigame1_Round1::_dropTargetPrefab);
                t.Field("_confetti", &cs::Screen_Minigame1_Round1::_confetti);
                t.Field("_backButton", &cs::Screen_Minigame1_Round1::_backButton);
                t.Method("OnBtnBack", &cs::Screen_Minigame1_Round1::OnBtnBack))
