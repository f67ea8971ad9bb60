/*
 * Runs the numeral half of the first minigame as a chain of coroutines. StartGame resets the
 * reused screen and gives dispenser and target the same numeral, Intro reveals the pieces, and the
 * drop handler saves the number and starts Completion. That one either goes straight to Outro or
 * shows the button whose handler starts it. _numSymbolsToCount and _vorbo are set in StartGame and
 * read by the later steps, so StartGame has to come first.
 */
#include "activities/shapes_counting/counting/screen_minigame1_round2.h"

#include "activities/shapes_counting/counting/counting_steps.h"
#include "activities/shapes_counting/counting/game_flow.h"
#include "activities/shapes_counting/counting/save_data.h"
#include "engine/content/field_codec.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_shortcuts.h"

namespace Tamblin::Activities::Counting::Scripts::Screens {

namespace {
constexpr float kTargetInDelay = 1.5f;
constexpr float kObjectsInDelay = 0.5f;
constexpr float kNextButtonSeconds = 0.35f;
constexpr float kNextButtonOutSeconds = 0.15f;
}  // namespace

// Keeps the starting position of the game area, which StartGame restores on each run. The template
// is switched off so that only the copies made from it are seen.
void Screen_Minigame1_Round2::Awake() {
    if (_gameArea) _gameAreaInitPos = _gameArea->localPosition();
    if (_symbolToCountTemplate) _symbolToCountTemplate->sceneObject()->SetActive(false);
}

// The back button can end the screen in the middle of the celebration, so whatever Completion may
// have switched on is switched off here.
void Screen_Minigame1_Round2::OnDisable() {
    if (_confetti) _confetti->SetActive(false);
    if (_btnNextNumber) _btnNextNumber->sceneObject()->SetActive(false);
}

void Screen_Minigame1_Round2::StartGame(const SymbolData* symbol, eVorbo vorbo,
                                        int numSymbolsToCount) {
    if (_gameArea) _gameArea->SetLocalPosition(_gameAreaInitPos);
    _numSymbolsToCount = numSymbolsToCount;
    _vorbo = vorbo;
    if (_btnNextNumber) _btnNextNumber->sceneObject()->SetActive(false);

    const GameData* data = GameData::_pInstance();
    const SymbolData* numeral = data ? data->GetNumberSymbol(_numSymbolsToCount) : nullptr;
    // The numeral is checked before the dispenser, target and row are touched, so a failed start
    // leaves them as they were.
    if (!numeral) {
        // The numeral's error is logged; without it the round cannot be built.
        StartCoroutine(CountingSteps::ReturnToMenuUnfinished());
        return;
    }
    if (Dispenser* dispenser = _dispenser.get()) {
        // The screen is used again for each number, so the numeral of the previous run has to go
        // before the new one is added.
        dispenser->ClearItems();
        dispenser->AddItem(numeral, [this](DispenserItem* item) { OnSymbolDroppedOnTarget(item); });
        // Stays off until Intro has finished, so the player is not prompted while pieces are still
        // arriving.
        dispenser->Set_pInactivitySignalingEnabled(false);
    }
    if (DropTarget* target = _dropTarget.get()) {
        // This must be the very record given to the dispenser above: a drop fits by address, not
        // by equal content.
        target->SetSymbol(numeral);
        target->DestroyAttachedDraggableSymbol();
        target->Hide();
    }
    _symbolsToCount.Build(_symbolToCountTemplate.get(), _symbolsToCountContainer.get(), symbol,
                          _numSymbolsToCount);
    StartCoroutine(Intro());
}

// The target comes in after 1.5 s and the row starts at 2 s. With three objects the row takes two
// waits of 0.25 s, so the numeral is signalled at about 2.5 s.
engine::Routine Screen_Minigame1_Round2::Intro() {
    if (_dispenser) _dispenser->AnimateIn();
    if (_backButton) _backButton->ShowImmediate();
    co_await engine::WaitForSeconds{kTargetInDelay};
    if (_dropTarget) _dropTarget->AnimateIn(1);
    co_await engine::WaitForSeconds{kObjectsInDelay};
    co_await _symbolsToCount.AnimateIn(SYMBOLS_TO_COUNT_ANIMATE_IN_DURATION);
    if (_dispenser) {
        _dispenser->SignalAvailableItems();
        _dispenser->Set_pInactivitySignalingEnabled(true);
    }
}

// The item is ignored because the dispenser holds a single numeral, whose value is already in
// _numSymbolsToCount.
void Screen_Minigame1_Round2::OnSymbolDroppedOnTarget(DispenserItem*) {
    if (_dispenser) _dispenser->Set_pInactivitySignalingEnabled(false);
    if (auto* audio = AudioManager::_pInstance()) audio->Play_NumberVO(_vorbo, _numSymbolsToCount);
    // Saved before Completion starts, so its check for remaining numbers already includes this
    // one, and leaving during the celebration does not lose it.
    if (SaveData* save = SaveData::_pInstance()) save->SetNumberComplete(_numSymbolsToCount);
    StartCoroutine(Completion());
}

engine::Routine Screen_Minigame1_Round2::Completion() {
    co_await engine::WaitForSeconds{1.0f};
    co_await CountingSteps::BigCelebration(_vorbo, _dispenser, _gameArea, _confetti);
    co_await engine::WaitForSeconds{4.0f};
    const SaveData* save = SaveData::_pInstance();
    // Without save data there is no telling what is left, so that case ends in the menu just like
    // a finished set.
    if (!save || save->_pAreAllNumbersComplete()) {
        StartCoroutine(Outro([] {
            if (GameFlow* flow = GameFlow::_pInstance()) flow->GoToCountingSubMenu(true);
        }));
        co_return;
    }
    if (engine::Button* next = _btnNextNumber.get()) {
        next->sceneObject()->SetActive(true);
        // Undoes the lock that OnBtnNextNumber leaves on the button from the previous number.
        next->SetInteractable(true);
        // The scale has to be zero before the tween starts, so that the button grows from nothing;
        // OutBack overshoots slightly before settling at one.
        next->transform()->SetLocalScale(engine::Vector3::zero());
        engine::TweenScale(next->transform(), engine::Vector3::one(), kNextButtonSeconds)
            ->SetEase(engine::Ease::OutBack);
    }
    if (auto* audio = AudioManager::_pInstance()) audio->Play_Pop(1);
}

void Screen_Minigame1_Round2::OnBtnNextNumber() {
    if (engine::Button* next = _btnNextNumber.get()) {
        // Locked at once, so a second tap during the shrink or the outro cannot start another
        // outro.
        next->SetInteractable(false);
        engine::TweenScale(next->transform(), engine::Vector3::zero(), kNextButtonOutSeconds)
            ->SetEase(engine::Ease::Linear);
    }
    StartCoroutine(Outro([] {
        if (GameFlow* flow = GameFlow::_pInstance()) flow->StartMinigame1_Round1();
    }));
}

// Not a coroutine itself: it hands on the routine made by GameOutro, which runs once the caller
// passes it to StartCoroutine.
engine::Routine Screen_Minigame1_Round2::Outro(std::function<void()> continuation) {
    return CountingSteps::GameOutro(_dropTarget, _backButton, _symbolsToCount,
                                    SYMBOLS_TO_COUNT_ANIMATE_OUT_DURATION, 1.0f,
                                    std::move(continuation));
}

void Screen_Minigame1_Round2::OnBtnBack() {
    if (GameFlow* flow = GameFlow::_pInstance()) flow->GoToCountingSubMenu(false);
}

}  // namespace Tamblin::Activities::Counting::Scripts::Screens

namespace cs = Tamblin::Activities::Counting::Scripts::Screens;
ENGINE_REGISTER(cs::Screen_Minigame1_Round2, Tamblin::Activities::Counting::Scripts::ScreenBase,
                "Tamblin.Activities.Counting.Scripts.Screens.Screen_Minigame1_Round2",
                t.Field("_dispenser", &cs::Screen_Minigame1_Round2::_dispenser);
                t.Field("_gameArea", &cs::Screen_Minigame1_Round2::_gameArea);
                t.Field("_symbolToCountTemplate",
                        &cs::Screen_Minigame1_Round2::_symbolToCountTemplate);
                t.Field("_symbolsToCountContainer",
                        &cs::Screen_Minigame1_Round2::_symbolsToCountContainer);
                t.Field("_dropTarget", &cs::Screen_Minigame1_Round2::_dropTarget);
                t.Field("_confetti", &cs::Screen_Minigame1_Round2::_confetti);
                t.Field("_btnNextNumber", &cs::Screen_Minigame1_Round2::_btnNextNumber);
                t.Field("_backButton", &cs::Screen_Minigame1_Round2::_backButton);
                t.Method("OnBtnBack", &cs::Screen_Minigame1_Round2::OnBtnBack);
                t.Method("OnBtnNextNumber", &cs::Screen_Minigame1_Round2::OnBtnNextNumber))
