#pragma once
// Round 3 of the shapes game, hidden objects: the shape's picture hides several objects of the
// shape among decoys; the child taps them one by one while the round's hero asks for them and
// names each find. The last find glides the picture to the middle, the hero celebrates, and the
// next button returns to the menu with success. The hero alternates Pibbo, Zinni, Pibbo, ...
#include <string>

#include "activities/shapes_counting/shapes/data/e_vorbo.h"
#include "activities/shapes_counting/shapes/hidden_object_panel.h"
#include "activities/shapes_counting/shapes/shapes_game.h"
#include "engine/events/subscription.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::Activities::Shapes::Scripts::Screens {

class Screen_Round3 : public Round3Screen {
    ENGINE_OBJECT(Screen_Round3, Round3Screen)
public:
    using eVorbo = Data::eVorbo;
    using HiddenObjectPanel = HiddenObjectScreen::HiddenObjectPanel;

    static constexpr float kLookForAt = 2.0f;
    static constexpr float kPluralAt = 3.5f;
    static constexpr float kCompleteDelay = 1.25f;
    static constexpr float kNextButtonDelay = 4.0f;

    void StartGame(const std::string& symbolName) override;
    // Makes the panel on the first start, then the shape's picture; false (the round left for
    // the menu without success) when the data has no picture of the shape.
    bool SpawnLevel();
    void StopAudioCoroutine();
    void OnGameCompleted();
    void OnBtnBack();
    void OnButtonNextShape();

    eVorbo _pVorbo() const { return _vorbo; }
    HiddenObjectPanel* _pPanel() const { return _panel.get(); }
    const std::string& _pShapeSymbol() const { return _shapeSymbol; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<BackButton> _backButton;
    engine::Ref<engine::Button> _btnNextShape;
    engine::Ref<engine::RectTransform> _rtPanelSpawnRoot;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::SceneObject> _confetti;
    engine::Ref<HiddenObjectPanel> _prefabPanel_High;
    engine::Ref<HiddenObjectPanel> _prefabPanel_Wide;

private:
    engine::Routine IntroRoutine();
    void Celebrate();
    void Unsubscribe();

    std::string _shapeSymbol;
    engine::Vector3 _nextButtonScale{1, 1, 1};
    eVorbo _vorbo = eVorbo::Zinni;
    engine::Ref<HiddenObjectPanel> _panel;
    engine::Coroutine _introCoroutine;
    engine::SequencePtr _animationSeq;
    engine::Subscription completed_;
    engine::Subscription correctTap_;
    engine::SequencePtr _seqWobble;
    engine::TweenPtr _backButtonTween;
};

}  // namespace Tamblin::Activities::Shapes::Scripts::Screens
