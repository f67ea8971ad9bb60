#pragma once
// Round 1: the chosen shape's silhouette and a dispenser with one piece of it. The drop saves
// the shape as complete at once; a short celebration follows and the next button leads to
// round 2. A shape the data lacks is an error naming it, and the round goes back to the menu
// without success, saving nothing.
#include <string>
#include <string_view>

#include "activities/shapes_counting/shapes/screens/tutorial/tutorial_finger.h"
#include "activities/shapes_counting/shapes/shapes_game.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace Tamblin::Activities::Shapes::Scripts::Screens {

class Screen_Round1 : public ScreenBase {
    ENGINE_OBJECT(Screen_Round1, ScreenBase)
public:
    static constexpr std::string_view kUnknownShape = "[Shapes] No shape in the game data named ";
    static constexpr float kSilhouetteDelay = 1.5f;
    static constexpr float kPlayDelay = 0.5f;
    static constexpr float kCompletionDelay = 1;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The first shape not complete, or with all complete one drawn from the data's range.
    void StartGame();
    void StartGame(const std::string& shapeSymbol);
    void OnSymbolDroppedOnTarget(DispenserItem* item);
    void OnButtonNextShape();
    void CompletedShapeFeedback(engine::Transform* targetTransform);

    const std::string& shapeSymbol() const { return _shapeSymbol; }
    Data::eVorbo vorbo() const { return _vorbo; }

    engine::Ref<Dispenser> _dispenser;
    engine::Ref<engine::Transform> _gameArea;
    engine::Ref<DropTarget> _dropTarget;
    engine::Ref<engine::Button> _btnNextShape;
    engine::Ref<BackButton> _backButton;
    engine::Ref<engine::SceneObject> _confetti;
    engine::Ref<Tutorial::TutorialFinger> _tutorial;

private:
    engine::Routine IntroRoutine();
    engine::Routine CompletionRoutine(float delay);

    std::string _shapeSymbol;
    engine::Vector3 _gameAreaInitPos;
    Data::eVorbo _vorbo = Data::eVorbo::Zinni;
    engine::Vector3 _nextButtonScale{1, 1, 1};
    engine::SequencePtr _seqWobble;
    engine::TweenPtr _backButtonTween;
};

}  // namespace Tamblin::Activities::Shapes::Scripts::Screens
