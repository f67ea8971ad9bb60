/*
 * Plays a review of completed numbers as a chain of timed rounds. StartGame draws the counts for
 * the whole game, and Intro then calls StartRound(1). A correct drop runs RoundOutro, whose
 * continuation starts the next round, or Completion after the last one. _numSymbolsForRounds is
 * filled by StartGame and indexed by round number minus one, while _symbol and _numSymbols belong
 * to the current round and are replaced by StartRound.
 */
#include "activities/shapes_counting/counting/screen_minigame2.h"

#include <string>

#include "activities/shapes_counting/counting/counting_steps.h"
#include "activities/shapes_counting/counting/game_flow.h"
#include "activities/shapes_counting/counting/save_data.h"
#include "app/analytics/analytics_service.h"
#include "core/services/service_container.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"

namespace Tamblin::Activities::Counting::Scripts::Screens {

namespace {
constexpr float kBarInDelay = 0.3f;
constexpr float kFirstRoundDelay = 0.5f;
constexpr float kBarStepWait = 0.5f;
constexpr float kItemsInWait = 1.25f;
constexpr float kTargetInWait = 0.5f;
constexpr float kRightNumeralSignalDelay = 0.5f;
constexpr float kCelebrationVoiceDelay = 1.0f;
constexpr float kRoundOutroDelay = 1.5f;
constexpr float kCompletionDelay = 1.0f;
}  // namespace

// The position is kept because StartGame puts the area back there before each game.
void Screen_Minigame2::Awake() {
    if (_gameArea) _gameAreaInitPos = _gameArea->localPosition();
    if (_symbolToCountTemplate) _symbolToCountTemplate->sceneObject()->SetActive(false);
}

void Screen_Minigame2::Update() {
    ScreenBase::Update();
}

// The service is looked up on each call, and without one the view is simply not reported. The
// active scene's name goes along with the screen's.
void Screen_Minigame2::LogScreenView(std::string_view screen) {
    if (auto* analytics =
            Quillmoth::Core::ServiceContainer::GetService<Tamblin::Analytics::AnalyticsService>())
        analytics->LogScreenView(std::string(screen),
                                 engine::SceneManager::GetActiveScene().name());
}

void Screen_Minigame2::StartGame() {
    // Reported before the check for completed numbers, so a start that is turned down counts as a
    // view too.
    LogScreenView(kScreenViewStart);
    if (_confetti) _confetti->SetActive(false);
    if (_gameArea) _gameArea->SetLocalPosition(_gameAreaInitPos);

    const GameData* data = GameData::_pInstance();
    const SaveData* save = SaveData::_pInstance();
    // A missing save is treated like an empty one and takes the same way back to the menu.
    const std::vector<int> completed = save ? save->_pCompletedNumbers() : std::vector<int>{};
    if (completed.empty()) {
        engine::Debug::LogWarning(kNoCompletedNumberWarning, this);
        StartCoroutine(CountingSteps::ReturnToMenuUnfinished());
        return;
    }
    // Each pass draws every completed number once.
    _numSymbolsForRounds.clear();
    // Numbers are drawn from a pool that is refilled only when empty. With 2 and 5 completed and
    // three rounds, the first two rounds use 2 and 5 in either order and the third uses one of
    // them again.
    std::vector<int> pool;
    const int rounds = data ? data->_pMinigame2NumRounds() : 0;
    for (int r = 0; r < rounds; ++r) {
        if (pool.empty()) pool = completed;
        _numSymbolsForRounds.push_back(Extensions::GetRandom<int>(&pool, true, {}, 0));
    }

    // Chosen once per game, so the same voice speaks in all rounds.
    _vorbo = GameData::_pInstance() ? GameData::_pInstance()->GetRandomVorbo() : eVorbo::Zinni;
    if (_progressBar) _progressBar->SetValue(0, false);
    if (_dropTarget) {
        _dropTarget->DestroyAttachedDraggableSymbol();
        _dropTarget->Hide();
    }
    // The row and the dispenser may still hold the pieces of a game that was left midway.
    ClearSymbolsToCount();
    if (_dispenser) {
        _dispenser->Set_pInactivitySignalingEnabled(false);
        _dispenser->ClearItems();
    }
    StartCoroutine(Intro());
}

engine::Routine Screen_Minigame2::Intro() {
    if (_progressBar) {
        // OnDisable switches the bar off, so it has to be active again before it can be posed and
        // animated.
        _progressBar->sceneObject()->SetActive(true);
        _progressBar->Hide();
    }
    if (_dispenser) _dispenser->AnimateIn();
    if (_backButton) _backButton->AnimateIn();
    co_await engine::WaitForSeconds{kBarInDelay};
    if (_progressBar) _progressBar->AnimateIn();
    co_await engine::WaitForSeconds{kFirstRoundDelay};
    StartRound(1);
}

// Sets up one round with everything hidden and leaves the reveal to RoundIntro. Round numbers
// start at 1; one outside the drawn list is ignored.
void Screen_Minigame2::StartRound(int roundNumber) {
    GameData* data = GameData::_pInstance();
    const SaveData* save = SaveData::_pInstance();
    if (!data || !save || roundNumber < 1 ||
        roundNumber > static_cast<int>(_numSymbolsForRounds.size()))
        return;
    _roundNumber = roundNumber;
    _symbol = data->GetRandomObjectSymbol();
    _numSymbols = _numSymbolsForRounds[static_cast<std::size_t>(roundNumber - 1)];
    if (_dispenser) _dispenser->ClearItems();

    // The answer goes in first, so it is offered however few other numbers there are.
    std::vector<int> numerals{_numSymbols};
    std::vector<int> candidates = save->_pCompletedNumbers();
    // Taken out of the candidates so that the answer cannot be offered twice.
    if (auto it = std::find(candidates.begin(), candidates.end(), _numSymbols);
        it != candidates.end())
        candidates.erase(it);
    // Both sides count wrong numerals only. With four dispenser items, three wrong ones are added;
    // if just two numbers are completed, the candidates run out after one and two numerals are
    // offered.
    while (static_cast<int>(numerals.size()) - 1 < data->_pMinigame2NumDispenserItems() - 1 &&
           !candidates.empty())
        numerals.push_back(Extensions::GetRandom<int>(&candidates, true, {}, 0));
    // Without this the answer would always be the first item.
    Extensions::Shuffle(numerals);

    // Every numeral offered needs its picture (each missing one is an error naming it).
    std::vector<const SymbolData*> pictures;
    bool complete = true;
    for (int n : numerals) {
        // The lookup comes before the check and does not stop at the first failure, so each
        // missing picture gets its own error.
        pictures.push_back(data->GetNumberSymbol(n));
        complete = complete && pictures.back();
    }
    // The target needs the same record as the matching dispenser item, since drops are compared by
    // address.
    const SymbolData* answer = data->GetNumberSymbol(_numSymbols);
    if (!complete || !answer) {
        StartCoroutine(CountingSteps::ReturnToMenuUnfinished());
        return;
    }
    // Items are hidden as they are added and appear together when RoundIntro calls AnimateItemsIn.
    for (const SymbolData* picture : pictures)
        if (_dispenser)
            _dispenser
                ->AddItem(
                    picture, [this](DispenserItem* item) { OnSymbolDroppedOnTarget(item); },
                    [this](DispenserItem* item) { OnSymbolDroppedNotOnTarget(item); })
                ->Hide();
    if (_dropTarget) {
        _dropTarget->SetSymbol(answer);
        _dropTarget->DestroyAttachedDraggableSymbol();
        _dropTarget->Hide();
    }
    _symbolsToCount.Build(_symbolToCountTemplate.get(), _symbolsToCountContainer.get(), _symbol,
                          _numSymbols);
    StartCoroutine(RoundIntro(roundNumber));
}

engine::Routine Screen_Minigame2::RoundIntro(int roundNumber) {
    const GameData* data = GameData::_pInstance();
    const int rounds = data ? data->_pMinigame2NumRounds() : 1;
    // The bar shows finished rounds: with four rounds, the third one begins by moving it to 2/4,
    // or 0.5. Round 1 has nothing to show and skips the wait; the full bar is set by the last
    // correct drop.
    if (roundNumber > 1) {
        if (_progressBar)
            _progressBar->SetValue(static_cast<float>(roundNumber - 1) / static_cast<float>(rounds),
                                   true);
        co_await engine::WaitForSeconds{kBarStepWait};
    }
    co_await _symbolsToCount.AnimateIn(SYMBOLS_TO_COUNT_ANIMATE_IN_DURATION);
    if (_dispenser) _dispenser->AnimateItemsIn();
    co_await engine::WaitForSeconds{kItemsInWait};
    if (_dropTarget) _dropTarget->AnimateIn(1);
    co_await engine::WaitForSeconds{kTargetInWait};
    if (_dropTarget) _dropTarget->Signal();
    // Prompting begins only now that numerals and target are both in place; it was turned off by
    // StartGame or by the previous correct drop.
    if (_dispenser) {
        _dispenser->SignalAvailableItems();
        _dispenser->Set_pInactivitySignalingEnabled(true);
    }
}

void Screen_Minigame2::OnSymbolDroppedNotOnTarget(DispenserItem* item) {
    const SymbolData* answer = _dropTarget ? _dropTarget->_pSymbol() : nullptr;
    auto* symbol = item ? item->_pDraggableSymbol() : nullptr;
    // The right numeral let go beside the target also arrives here. It needs no hint, so only a
    // different record leads to one.
    if (!symbol || symbol->_pSymbol() == answer) return;
    Extensions::DoWithDelay(
        this,
        [this, answer] {
            // The item is looked up when the delay is over rather than kept from before, as the
            // dispenser may have been refilled by then.
            if (DispenserItem* right = _dispenser ? _dispenser->GetItem(answer) : nullptr)
                right->Signal();
        },
        kRightNumeralSignalDelay);
}

void Screen_Minigame2::OnSymbolDroppedOnTarget(DispenserItem*) {
    // Stays off through the outro, until the next RoundIntro turns it on again.
    if (_dispenser) _dispenser->Set_pInactivitySignalingEnabled(false);
    AudioManager* audio = AudioManager::_pInstance();
    if (audio) audio->Play_NumberVO(_vorbo, _numSymbols);
    const GameData* data = GameData::_pInstance();
    const int rounds = data ? data->_pMinigame2NumRounds() : 0;
    if (_roundNumber < rounds) {
        // The praise is delayed by a second so that the spoken number comes first.
        if (audio) audio->Play_CelebrationMediumVO(_vorbo, kCelebrationVoiceDelay);
        // Copied into the continuation, which runs only after the outro has finished.
        const int next = _roundNumber + 1;
        StartCoroutine(RoundOutro(kRoundOutroDelay, [this, next] { StartRound(next); }));
        return;
    }
    // RoundIntro never reaches a full bar, as it counts only the rounds before its own.
    if (_progressBar) _progressBar->SetValue(1, true);
    StartCoroutine(Completion());
}

// The continuation comes last because StartRound destroys the current row and clears the
// dispenser, which would cut their exit short.
engine::Routine Screen_Minigame2::RoundOutro(float delay, std::function<void()> continuation) {
    co_await engine::WaitForSeconds{delay};
    if (_dispenser) _dispenser->AnimateItemsOut();
    if (_dropTarget) _dropTarget->AnimateOut();
    co_await _symbolsToCount.AnimateOut(SYMBOLS_TO_COUNT_ANIMATE_OUT_DURATION);
    // AnimateOut returns as soon as the last object starts to hide, so this pause gives its clip
    // time to play.
    co_await engine::WaitForSeconds{0.5f};
    if (continuation) continuation();
}

engine::Routine Screen_Minigame2::Completion() {
    co_await engine::WaitForSeconds{kCompletionDelay};
    if (_progressBar) _progressBar->AnimateOut();
    co_await CountingSteps::BigCelebration(_vorbo, _dispenser, _gameArea, _confetti);
    co_await engine::WaitForSeconds{4.0f};
    // The menu is opened from the continuation handed to GameOutro, with true for a finished game;
    // OnBtnBack passes false.
    co_await CountingSteps::GameOutro(_dropTarget, _backButton, _symbolsToCount,
                                      SYMBOLS_TO_COUNT_ANIMATE_OUT_DURATION, 1.0f, [] {
                                          if (GameFlow* flow = GameFlow::_pInstance())
                                              flow->GoToCountingSubMenu(true);
                                      });
}

void Screen_Minigame2::ClearSymbolsToCount() {
    _symbolsToCount.Clear();
}

void Screen_Minigame2::OnBtnBack() {
    if (GameFlow* flow = GameFlow::_pInstance()) flow->GoToCountingSubMenu(false);
}

// Runs however the screen is left, so the exit view is reported after a finished game as well as
// after the back button. The bar stays off until the next Intro.
void Screen_Minigame2::OnDisable() {
    if (_confetti) _confetti->SetActive(false);
    if (_progressBar) _progressBar->sceneObject()->SetActive(false);
    LogScreenView(kScreenViewExit);
}

}  // namespace Tamblin::Activities::Counting::Scripts::Screens

namespace cs = Tamblin::Activities::Counting::Scripts::Screens;
ENGINE_REGISTER(cs::Screen_Minigame2, Tamblin::Activities::Counting::Scripts::ScreenBase,
                "Tamblin.Activities.Counting.Scripts.Screens.Screen_Minigame2",
                t.Field("_progressBar", &cs::Screen_Minigame2::_progressBar);
                t.Field("_dispenser", &cs::Screen_Minigame2::_dispenser);
                t.Field("_gameArea", &cs::Screen_Minigame2::_gameArea);
                t.Field("_symbolToCountTemplate", &cs::Screen_Minigame2::_symbolToCountTemplate);
                t.Field("_symbolsToCountContainer",
                        &cs::Screen_Minigame2::_symbolsToCountContainer);
                t.Field("_dropTarget", &cs::Screen_Minigame2::_dropTarget);
                t.Field("_confetti", &cs::Screen_Minigame2::_confetti);
                t.Field("_backButton", &cs::Screen_Minigame2::_backButton);
                t.Method("OnBtnBack", &cs::Screen_Minigame2::OnBtnBack))
