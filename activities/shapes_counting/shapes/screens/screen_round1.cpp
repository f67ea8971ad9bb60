/*
 * Plays one round as a chain of timed steps. StartGame looks up the shape, resets the stage and
 * starts IntroRoutine, which brings in the pieces and then the hint. A drop on the target saves
 * the shape and starts CompletionRoutine, whose last step reveals the button that leads to round
 * 2. _shapeSymbol and _vorbo are set at the start and read by the later steps, so the naming and
 * the celebration share one voice.
 */
#include "activities/shapes_counting/shapes/screens/screen_round1.h"

#include "activities/shapes_counting/shapes/data/game_data.h"
#include "activities/shapes_counting/shapes/data/save_data.h"
#include "activities/shapes_counting/shapes/screens/next_button.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_shortcuts.h"

namespace Tamblin::Activities::Shapes::Scripts::Screens {

using Data::GameData;
using Data::SaveData;

void Screen_Round1::Awake() {
    _nextButtonScale = {1, 1, 1};
    // CompletionRoutine slides the area to x 0, so its starting place is kept here for StartGame
    // to restore.
    if (_gameArea) _gameAreaInitPos = _gameArea->localPosition();
}

void Screen_Round1::OnEnable() {
    ScreenBase::OnEnable();
    if (!_btnNextShape) return;
    // Zero scale lets NextButton::Reveal pop the button up from nothing.
    _btnNextShape->transform()->SetLocalScale({0, 0, 0});
    // OnDisable removes the listeners again; otherwise each new enabling would add one more and a
    // single click would run the handler several times.
    _btnNextShape->onClick().AddListener([self = engine::Ref<Screen_Round1>(this)] {
        if (self) self->OnButtonNextShape();
    });
}

void Screen_Round1::OnDisable() {
    if (auto* audio = AudioManager::_pInstance()) audio->Stop_CelebrationMediumSting();
    // The wobble loops without end, so it is killed here along with a pop or shrink still under
    // way.
    NextButton::Kill(_backButtonTween, _seqWobble);
    if (_btnNextShape) {
        _btnNextShape->onClick().RemoveAllListeners();
        _btnNextShape->sceneObject()->SetActive(false);
    }
    if (_confetti) _confetti->SetActive(false);
    // Stops the finger and drops its handlers even when the round is left before the piece is
    // placed.
    if (_tutorial) _tutorial->OnGameCompleted();
}

void Screen_Round1::StartGame() {
    const GameData* data = GameData::_pInstance();
    const SaveData* save = SaveData::_pInstance();
    if (!data || !save) return;
    std::string shape;
    if (save->_pAreAllShapesCompleted()) {
        // The drawn index stays inside the list, whatever the designer's maximum says.
        const int count = static_cast<int>(data->_pShapeSymbols().size());
        if (count == 0) return;
        // The maximum comes from the data and may not match the list, so the draw is clamped
        // below. With five shapes and a maximum of 7, a draw of 6 becomes index 4.
        int index = engine::Random::Range(0, data->_pMaxNumberofShapes() + 1);
        if (index >= count) index = count - 1;
        if (index < 0) index = 0;
        shape = data->_pShapeSymbols()[static_cast<std::size_t>(index)]._pSymbolName();
    } else {
        // When no uncompleted shape is found the name is empty, and the lookup in the other
        // StartGame decides what happens with it.
        shape = save->GetNextUncompletedShape().value_or(std::string());
    }
    _shapeSymbol = shape;
    StartGame(shape);
}

void Screen_Round1::StartGame(const std::string& shapeSymbol) {
    GameData* data = GameData::_pInstance();
    const Data::SymbolData* symbol = data ? data->GetShapeSymbol(shapeSymbol) : nullptr;
    // The check stands before any change to the stage, so a failed start leaves the dispenser, the
    // target and the voice as they were.
    if (!symbol) {
        engine::Debug::LogError(std::string(kUnknownShape) + "\"" + shapeSymbol + "\"", this);
        if (auto* flow = GameFlow::_pInstance()) flow->GoToShapesSubMenu(false);
        return;
    }
    _vorbo = data->GetRandomVorbo();
    if (_gameArea) _gameArea->SetLocalPosition(_gameAreaInitPos);
    _shapeSymbol = shapeSymbol;
    if (_btnNextShape) _btnNextShape->sceneObject()->SetActive(false);

    if (_dispenser) {
        // Clearing first leaves this shape's piece as the one item; the tutorial finger also
        // points at the first item's piece.
        _dispenser->ClearItems();
        _dispenser->AddItem(
            symbol,
            [self = engine::Ref<Screen_Round1>(this)](DispenserItem* item) {
                if (self) self->OnSymbolDroppedOnTarget(item);
            },
            nullptr);
        // Signalling stays off during the entrance; IntroRoutine turns it on when play begins.
        _dispenser->Set_pInactivitySignalingEnabled(false);
    }
    if (_dropTarget) {
        _dropTarget->SetSymbol(symbol);
        // Takes away a piece still attached from an earlier round before the silhouette is hidden
        // for its new entrance.
        _dropTarget->DestroyAttachedDraggableSymbol();
        _dropTarget->transform()->SetRotation(engine::Quaternion::identity());
        _dropTarget->Hide();
    }
    StartCoroutine(IntroRoutine());
}

// The silhouette starts to appear at 1.5 s and play opens at 2 s, counted from the start of the
// round.
engine::Routine Screen_Round1::IntroRoutine() {
    if (_dispenser) _dispenser->AnimateIn(nullptr);
    if (_backButton) _backButton->ShowImmediate();
    co_await engine::WaitForSeconds{kSilhouetteDelay};
    if (_dropTarget) _dropTarget->AnimateIn();
    co_await engine::WaitForSeconds{kPlayDelay};
    if (_dispenser) {
        _dispenser->SignalAvailableItems();
        _dispenser->Set_pInactivitySignalingEnabled(true);
    }
    // The hint comes last because it needs the dispenser's piece and takes its path from where the
    // piece and target stand at this moment.
    if (_tutorial) _tutorial->OnGameStarted();
}

void Screen_Round1::OnSymbolDroppedOnTarget(DispenserItem*) {
    if (_dispenser) _dispenser->Set_pInactivitySignalingEnabled(false);
    // Saved before the celebration starts, so leaving during it does not lose the shape.
    if (auto* save = SaveData::_pInstance()) save->SetShapeComplete(_shapeSymbol);
    StartCoroutine(CompletionRoutine(kCompletionDelay));
}

// With the usual delay of 1 s, the shape is named at 0 s, the area slides at 1 s, the silhouette
// grows at 1.5 s, the confetti and sting come at 2.5 s and the next button at 5.5 s.
engine::Routine Screen_Round1::CompletionRoutine(float delay) {
    if (_tutorial) _tutorial->OnGameCompleted();
    if (auto* audio = AudioManager::_pInstance()) audio->Play_ShapeVO(_vorbo, _shapeSymbol, 0);
    co_await engine::WaitForSeconds{delay};
    if (_dispenser) _dispenser->AnimateOut(nullptr);
    if (_gameArea)
        engine::TweenLocalMoveX(_gameArea.get(), 0, 0.5f)->SetEase(engine::Ease::InOutQuad);
    co_await engine::WaitForSeconds{0.5f};
    if (_dropTarget) {
        engine::Transform* silhouette = _dropTarget->transform();
        // The factor applies to the scale at this moment: a silhouette at 0.5 grows to 1.5.
        engine::TweenScale(silhouette, silhouette->localScale() * 3.0f, 1);
    }
    co_await engine::WaitForSeconds{1.0f};
    if (_confetti) _confetti->SetActive(true);
    if (auto* audio = AudioManager::_pInstance()) {
        audio->Play_CelebrationMediumVO(_vorbo, 0);
        audio->Play_CelebrationMediumSting();
    }
    co_await engine::WaitForSeconds{3.0f};
    // Here _backButtonTween holds the next button's scale tween, not one of the back button's;
    // Press and OnDisable use the same pair of fields.
    NextButton::Reveal(this, _btnNextShape.get(), _nextButtonScale, _backButtonTween, _seqWobble);
}

// Round 2 is asked for at once, without waiting for the shrink to finish. It gets the symbol
// looked up again by name, or null when there is no game data.
void Screen_Round1::OnButtonNextShape() {
    NextButton::Press(this, _btnNextShape.get(), _backButtonTween, _seqWobble);
    GameData* data = GameData::_pInstance();
    if (auto* flow = GameFlow::_pInstance())
        flow->Start_Round2(data ? data->GetShapeSymbol(_shapeSymbol) : nullptr);
}

void Screen_Round1::CompletedShapeFeedback(engine::Transform* targetTransform) {
    if (auto* audio = AudioManager::_pInstance()) audio->Play_ButtonPressAndRelease();
    if (!targetTransform) return;
    // Looks for the piece among the target's children and gives it the current shape's symbol; the
    // press sound has already played even if no piece is found.
    auto* piece = targetTransform->sceneObject()->GetComponentInChildren<DraggableSymbol>();
    GameData* data = GameData::_pInstance();
    if (piece && data) piece->SetSymbol(data->GetShapeSymbol(_shapeSymbol));
}

}  // namespace Tamblin::Activities::Shapes::Scripts::Screens

namespace ss = Tamblin::Activities::Shapes::Scripts::Screens;
using Round1 = ss::Screen_Round1;
// The quoted names are separate from the C++ names, so renaming a member does not rename its
// registered key.
ENGINE_REGISTER(Round1, ss::ScreenBase, "Tamblin.Activities.Shapes.Scripts.Screens.Screen_Round1",
                t.Field("_dispenser", &Round1::_dispenser);
                t.Field("_gameArea", &Round1::_gameArea);
                t.Field("_dropTarget", &Round1::_dropTarget);
                t.Field("_btnNextShape", &Round1::_btnNextShape);
                t.Field("_backButton", &Round1::_backButton);
                t.Field("_confetti", &Round1::_confetti); t.Field("_tutorial", &Round1::_tutorial);
                t.Method("OnButtonNextShape", &Round1::OnButtonNextShape);
                t.Method("CompletedShapeFeedback", &Round1::CompletedShapeFeedback))
