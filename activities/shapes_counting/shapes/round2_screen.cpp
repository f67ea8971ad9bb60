/*
 * Runs one tangram play from a clean start to the next button. StartGame clears the former play,
 * fills the dispenser, places a board and registers its drop targets, then IntroRoutine brings the
 * controls in. Each drop comes back through OnSymbolDroppedOnTarget, which reveals the matching
 * slot and, once _numtargets pieces are placed, starts CompletionRoutine. The board counter
 * outlives a single play, while the count of placed pieces starts again at zero.
 */
#include "activities/shapes_counting/shapes/round2_screen.h"

#include "activities/shapes_counting/shapes/audio_manager.h"
#include "activities/shapes_counting/shapes/data/game_data.h"
#include "activities/shapes_counting/shapes/screens/next_button.h"
#include "activities/shapes_counting/shapes/screens/screen_round1.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/log/log.h"
#include "engine/tween/tween_graphic.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/image.h"

namespace Tamblin::Activities::Shapes::Scripts::Screens {

namespace {
// Null when there is no instance, so each caller tests it and plays on in silence.
AudioManager* Audio() {
    return AudioManager::_pInstance();
}
}  // namespace

void Screen_Round2::Awake() {
    _nextButtonScale = engine::Vector3::one();
    // CompletionRoutine slides the game area to x = 0; StartGame needs this position to put it
    // back for the next play.
    if (_gameArea) _gameAreaInitPos = _gameArea->localPosition();
}

void Screen_Round2::OnEnable() {
    ScreenBase::OnEnable();
    if (_btnNextShape) {
        _btnNextShape->onClick().AddListener([this] { OnButtonNextShape(); });
        // At zero scale the button stays unseen even once it is active, until NextButton::Reveal
        // is given the full scale.
        _btnNextShape->transform()->SetLocalScale(engine::Vector3::zero());
    }
}

void Screen_Round2::OnDisable() {
    if (auto* audio = Audio()) audio->Stop_CelebrationMediumSting();
    // The tweens are killed before the button they animate is switched off.
    NextButton::Kill(_backButtonTween, _seqWobble);
    if (_btnNextShape) {
        _btnNextShape->onClick().RemoveAllListeners();
        _btnNextShape->sceneObject()->SetActive(false);
    }
    if (_confetti) _confetti->SetActive(false);
}

// StartGame returns straight after this call, so no intro starts for a play that cannot take
// place.
void Screen_Round2::Abandon(const std::string& why) {
    engine::Debug::LogError(why, this);
    if (auto* flow = GameFlow::_pInstance()) flow->GoToShapesSubMenu(false);
}

void Screen_Round2::StartGame(const SymbolData* symbol) {
    // The former play is cleared before the symbol is checked, so an abandoned start leaves no old
    // board or drop targets behind.
    if (_tangram) engine::Object::Destroy(_tangram.get());
    _tangram = nullptr;
    _tangramData = nullptr;
    if (_dropTargetManager) _dropTargetManager->DestroyDropTargets();
    if (_gameArea) _gameArea->SetLocalPosition(_gameAreaInitPos);
    if (_btnNextShape) _btnNextShape->sceneObject()->SetActive(false);

    _numtargets = kTargets;
    _numCorrectlyAssignedSymbols = 0;
    _symbol = symbol;
    if (!symbol) return Abandon("Round 2 has no shape to play");
    const auto& boards = symbol->_pTangrams();
    // This check also protects the remainder by the board count further down from a division by
    // zero.
    if (boards.empty())
        return Abandon("No tangram board for the shape \"" + symbol->_pSymbolName() + "\"");
    if (auto* data = Data::GameData::_pInstance()) _vorbo = data->GetRandomVorbo();

    if (_dispenser) {
        // Signalling stays off while the dispenser is refilled and slides in; IntroRoutine turns
        // it on after kSignalAt, 2 seconds.
        _dispenser->Set_pInactivitySignalingEnabled(false);
        _dispenser->ClearItems();
        // The pieces are all of the same symbol and share one handler, so any piece may go to any
        // gap.
        for (int i = 0; i < _numtargets; ++i)
            _dispenser->AddItem(symbol,
                                [this](DispenserItem* item) { OnSymbolDroppedOnTarget(item); });
    }

    // The board counter is shared by every shape: it wraps at this shape's own count, also
    // when another shape with more boards left it past the end.
    const int count = static_cast<int>(boards.size());
    // With the counter at 4 and a shape of 3 boards, 4 % 3 gives board 1.
    const int index = _tangramNumber % count;
    engine::SceneObject* board = boards[static_cast<std::size_t>(index)].get();
    engine::Transform* parent = _tangramParent ? _tangramParent->transform() : nullptr;
    if (board) {
        _tangram = engine::Instantiate(board, parent);
        engine::Transform* t = _tangram->transform();
        // The board takes its parent's place, angle and size, whatever transform the template was
        // saved with.
        t->SetLocalPosition(engine::Vector3::zero());
        t->SetLocalRotation(engine::Quaternion::identity());
        t->SetLocalScale(engine::Vector3::one());
        _tangramData = _tangram->GetComponent<Data::TangramData>();
    }
    // Items without a target are passed over; the others become places where a piece can be
    // dropped.
    if (_tangramData && _dropTargetManager)
        for (const auto& item : _tangramData->Items)
            if (item.target) _dropTargetManager->IncludeDropTarget(item.target.get());
    // The counter moves on from the index actually used: of 3 boards, index 1 leaves 2 and index 2
    // leaves 0.
    _tangramNumber = index + 1 == count ? 0 : index + 1;

    StartCoroutine(IntroRoutine());
}

engine::Routine Screen_Round2::IntroRoutine() {
    if (_dispenser) _dispenser->AnimateIn();
    if (_backButton) _backButton->AnimateIn();
    co_await engine::WaitForSeconds{kSignalAt};
    if (_dispenser) {
        _dispenser->SignalAvailableItems();
        _dispenser->Set_pInactivitySignalingEnabled(true);
    }
}

void Screen_Round2::OnSymbolDroppedOnTarget(DispenserItem* item) {
    if (auto* audio = Audio(); audio && _symbol)
        audio->Play_ShapeVO(_vorbo, _symbol->_pSymbolName());
    ++_numCorrectlyAssignedSymbols;
    auto* piece = item ? item->_pDraggableSymbol() : nullptr;
    engine::Transform* holder = piece ? piece->transform()->parent() : nullptr;
    // The slot is found through the piece's parent, so the piece must already hang under its drop
    // target when this handler runs.
    if (_tangramData && holder)
        for (const auto& slot : _tangramData->Items)
            if (slot.target && slot.target->transform() == holder)
                StartCoroutine(RevealOriginalTangram(item, slot._tangramIncompleteBackground.get(),
                                                     slot._tangramCompleteBackground.get()));
    // Equality lets the completion start once, at the second piece, and not again for a higher
    // count.
    if (_numCorrectlyAssignedSymbols == _numtargets) {
        if (_dispenser) _dispenser->Set_pInactivitySignalingEnabled(false);
        // The last reveal takes 0.5 + 0.18 = 0.68 seconds, so it is over before the 1 second delay
        // ends.
        StartCoroutine(CompletionRoutine(kCompletionDelay));
    }
}

engine::Routine Screen_Round2::RevealOriginalTangram(DispenserItem* item,
                                                     engine::SceneObject* incompleteBackground,
                                                     engine::SceneObject* completeBackground) {
    // The routine goes on after a wait, when the item or the board may have been destroyed; the
    // Refs are tested then in place of the raw pointers.
    engine::Ref<DispenserItem> itemRef(item);
    engine::Ref<engine::SceneObject> incomplete(incompleteBackground);
    engine::Ref<engine::SceneObject> complete(completeBackground);
    co_await engine::WaitForSeconds{kRevealWait};
    if (complete) {
        complete->SetActive(true);
        if (auto* image = complete->GetComponent<engine::Image>()) {
            // The finished part starts transparent and fades in over the unfinished one, which is
            // switched off only when that fade ends, so no gap shows between them.
            image->SetColor(engine::Color(1, 1, 1, 0));
            auto fadeIn = engine::TweenFade(image, 1.0f, kRevealFade);
            fadeIn->SetEase(engine::Ease::OutSine);
            fadeIn->OnComplete([incomplete] {
                if (incomplete) incomplete->SetActive(false);
            });
        } else if (incomplete) {
            incomplete->SetActive(false);
        }
    }
    // The unfinished part fades out over the same time as the other fades in.
    if (incomplete)
        if (auto* image = incomplete->GetComponent<engine::Image>())
            engine::TweenFade(image, 0.0f, kRevealFade)->SetEase(engine::Ease::OutSine);
    // The loose piece goes as the fades begin, since the finished part takes its place.
    if (itemRef)
        if (auto* piece = itemRef->_pDraggableSymbol()) piece->sceneObject()->SetActive(false);
}

// Counted from the last drop with a delay of 1: the area slides from 1 to 1.5, the celebration
// starts at 1.5 and the next button is revealed at 5.5.
engine::Routine Screen_Round2::CompletionRoutine(float delay) {
    co_await engine::WaitForSeconds{delay};
    if (_dispenser) _dispenser->AnimateOut();
    if (_gameArea)
        engine::TweenLocalMoveX(_gameArea.get(), 0.0f, 0.5f)->SetEase(engine::Ease::InOutQuad);
    co_await engine::WaitForSeconds{0.5f};
    if (_confetti) _confetti->SetActive(true);
    if (auto* audio = Audio()) {
        audio->Play_CelebrationMediumVO(_vorbo);
        audio->Play_CelebrationMediumSting();
    }
    // Reveal works on an active button; zero scale keeps it hidden for the 4 seconds until then.
    if (_btnNextShape) _btnNextShape->sceneObject()->SetActive(true);
    co_await engine::WaitForSeconds{4.0f};
    NextButton::Reveal(this, _btnNextShape.get(), _nextButtonScale, _backButtonTween, _seqWobble);
}

void Screen_Round2::OnButtonNextShape() {
    if (!_btnNextShape) return;
    // The press animation starts first and the move to round 3 follows at once, without waiting
    // for it to end.
    NextButton::Press(this, _btnNextShape.get(), _backButtonTween, _seqWobble);
    if (auto* flow = GameFlow::_pInstance(); flow && _symbol)
        flow->Start_Round3(_symbol->_pSymbolName());
}

void Screen_Round2::OnBtnBack() {
    if (auto* flow = GameFlow::_pInstance()) flow->GoToShapesSubMenu(false);
}

ENGINE_REGISTER(Screen_Round2, Round2Screen,
                "Tamblin.Activities.Shapes.Scripts.Screens.Screen_Round2",
                t.Field("_dispenser", &Screen_Round2::_dispenser);
                t.Field("_gameArea", &Screen_Round2::_gameArea);
                t.Field("_dropTargetManager", &Screen_Round2::_dropTargetManager);
                t.Field("_dropTargetPrefab", &Screen_Round2::_dropTargetPrefab);
                t.Field("_backButton", &Screen_Round2::_backButton);
                t.Field("_btnNextShape", &Screen_Round2::_btnNextShape);
                t.Field("_tangramParent", &Screen_Round2::_tangramParent);
                t.Field("_confetti", &Screen_Round2::_confetti);
                t.Method("OnButtonNextShape", &Screen_Round2::OnButtonNextShape);
                t.Method("OnBtnBack", &Screen_Round2::OnBtnBack))

}  // namespace Tamblin::Activities::Shapes::Scripts::Screens
