#pragma once
// Round 2 of the shapes game, the tangram: a board of the shape's shows two gaps of its form and
// the dispenser holds two pieces; each piece dropped into a gap turns it into the finished part
// of the picture, and the second one brings the celebration and the next button to round 3.
// Successive plays take the shape's boards in turn.
#include "activities/shapes_counting/shapes/data/e_vorbo.h"
#include "activities/shapes_counting/shapes/data/symbol_data.h"
#include "activities/shapes_counting/shapes/data/tangram_data.h"
#include "activities/shapes_counting/shapes/shapes_game.h"
#include "engine/routines/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace Tamblin::Activities::Shapes::Scripts::Screens {

class Screen_Round2 : public Round2Screen {
    ENGINE_OBJECT(Screen_Round2, Round2Screen)
public:
    using eVorbo = Data::eVorbo;
    using SymbolData = Data::SymbolData;

    static constexpr int kTargets = 2;
    static constexpr float kSignalAt = 2.0f;
    static constexpr float kRevealWait = 0.5f;
    static constexpr float kRevealFade = 0.18f;
    static constexpr float kCompletionDelay = 1.0f;

    void StartGame(const SymbolData* symbol) override;
    void OnSymbolDroppedOnTarget(DispenserItem* item);
    void OnButtonNextShape();
    // The back button's binding in the screen's template: back to the menu without success.
    void OnBtnBack();
    engine::Routine RevealOriginalTangram(DispenserItem* item,
                                          engine::SceneObject* incompleteBackground,
                                          engine::SceneObject* completeBackground);

    const SymbolData* _pSymbol() const { return _symbol; }
    eVorbo _pVorbo() const { return _vorbo; }
    int _pTangramNumber() const { return _tangramNumber; }
    int _pNumCorrectlyAssignedSymbols() const { return _numCorrectlyAssignedSymbols; }
    engine::SceneObject* _pTangram() const { return _tangram.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<Dispenser> _dispenser;
    engine::Ref<engine::Transform> _gameArea;
    engine::Ref<DropTargetManager> _dropTargetManager;
    engine::Ref<DropTarget> _dropTargetPrefab;
    engine::Ref<BackButton> _backButton;
    engine::Ref<engine::Button> _btnNextShape;
    engine::Ref<engine::SceneObject> _tangramParent;
    engine::Ref<engine::SceneObject> _confetti;

private:
    engine::Routine IntroRoutine();
    engine::Routine CompletionRoutine(float delay);
    // Leaves for the menu without success (a shape without boards).
    void Abandon(const std::string& why);

    const SymbolData* _symbol = nullptr;
    eVorbo _vorbo = eVorbo::Zinni;
    int _numtargets = kTargets;
    int _numCorrectlyAssignedSymbols = 0;
    int _tangramNumber = 0;
    engine::Ref<engine::SceneObject> _tangram;
    engine::Ref<Data::TangramData> _tangramData;
    engine::Vector3 _gameAreaInitPos;
    engine::Vector3 _nextButtonScale{1, 1, 1};
    engine::SequencePtr _seqWobble;
    engine::TweenPtr _backButtonTween;
};

}  // namespace Tamblin::Activities::Shapes::Scripts::Screens
