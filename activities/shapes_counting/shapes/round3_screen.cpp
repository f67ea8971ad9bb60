/*
 * Drives a hidden-object play: it picks and fills a panel, speaks the introduction, and answers
 * the picture's events. SpawnLevel subscribes to the picture; a correct tap silences the
 * introduction, and completion leads through the panel's closing sequence to Celebrate and the
 * next button. _animationSeq holds first the panel's entry and then its ending, so stopping that
 * one handle is enough whichever is running. Leaving for the menu reports success only through the
 * next button.
 */
#include "activities/shapes_counting/shapes/round3_screen.h"

#include <fmt/format.h>

#include "activities/shapes_counting/shapes/audio_manager.h"
#include "activities/shapes_counting/shapes/hidden_object_panel_layout.h"
#include "activities/shapes_counting/shapes/screens/next_button.h"
#include "activities/shapes_counting/shapes/screens/screen_round1.h"
#include "engine/app/screen.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/log/log.h"

namespace Tamblin::Activities::Shapes::Scripts::Screens {

namespace {
AudioManager* Audio() {
    return AudioManager::_pInstance();
}
using HiddenObjectScreen::HiddenObjectPanelType;
}  // namespace

void Screen_Round3::Awake() {
    _nextButtonScale = engine::Vector3::one();
}

void Screen_Round3::OnEnable() {
    ScreenBase::OnEnable();
    if (_btnNextShape) {
        _btnNextShape->onClick().AddListener([this] { OnButtonNextShape(); });
        _btnNextShape->transform()->SetLocalScale(engine::Vector3::zero());
    }
}

void Screen_Round3::OnDisable() {
    // This runs while _vorbo and _shapeSymbol still name the play being left, as the stop calls
    // need both.
    StopAudioCoroutine();
    if (auto* audio = Audio()) {
        audio->Stop_CelebrationMediumSting();
        audio->Stop_ShapeVO(_vorbo, _shapeSymbol);
    }
    NextButton::Kill(_backButtonTween, _seqWobble);
    if (_btnNextShape) {
        _btnNextShape->onClick().RemoveAllListeners();
        _btnNextShape->sceneObject()->SetActive(false);
    }
    // Killing the sequence keeps a pending ending from calling Celebrate on a screen that is
    // already off.
    if (_animationSeq) _animationSeq->Kill();
    _animationSeq.reset();
    Unsubscribe();
}

void Screen_Round3::Unsubscribe() {
    completed_.Reset();
    correctTap_.Reset();
}

void Screen_Round3::StartGame(const std::string& symbolName) {
    if (_confetti) _confetti->SetActive(false);
    _shapeSymbol = symbolName;
    // The voice changes with each play: Zinni is followed by Pibbo, and Pibbo by Zinni.
    _vorbo = _vorbo == eVorbo::Zinni ? eVorbo::Pibbo : eVorbo::Zinni;
    if (_btnNextShape) _btnNextShape->sceneObject()->SetActive(false);
    // Without a picture SpawnLevel has already sent the player to the menu, so the introduction
    // must not start.
    if (!SpawnLevel()) return;
    _introCoroutine = StartCoroutine(IntroRoutine());
}

bool Screen_Round3::SpawnLevel() {
    // The panel is made once and reused, so the aspect ratio at its creation decides the layout
    // for later plays too.
    if (!_panel) {
        // A height of 0 is taken as 1 to avoid dividing by zero. A screen of 1024 by 768 gives
        // 1.33 and so the High panel.
        float aspect = static_cast<float>(engine::Screen::width()) /
                       static_cast<float>(std::max(1, engine::Screen::height()));
        engine::Debug::Log(fmt::format("Hidden objects: aspect ratio {:.2f}", aspect), this);
        auto type = HiddenObjectScreen::PanelTypeForAspect(aspect);
        HiddenObjectPanel* prefab =
            (type == HiddenObjectPanelType::High ? _prefabPanel_High : _prefabPanel_Wide).get();
        if (prefab) _panel = engine::Instantiate(prefab, _rtPanelSpawnRoot.get());
        if (_panel && _rtPanelSpawnRoot) {
            // The panel gets the size of its root before the first SpawnPicture, which measures
            // the panel to lay out its areas.
            engine::Rect root = _rtPanelSpawnRoot->rect();
            if (auto* rt = dynamic_cast<engine::RectTransform*>(_panel->transform()))
                Extensions::SetRectSize(rt, {root.width, root.height});
        }
    }
    auto* picture = _panel ? _panel->SpawnPicture(_shapeSymbol) : nullptr;
    // A missing panel and a missing picture end alike: back to the menu without success.
    if (!picture) {
        if (auto* flow = GameFlow::_pInstance()) flow->GoToShapesSubMenu(false);
        return false;
    }
    // Init follows SpawnPicture because it passes the voice on to the picture just made.
    _panel->Init(_vorbo, _shapeSymbol);
    completed_ = picture->onComplete.Subscribe([this] { OnGameCompleted(); });
    // A find cuts the introduction short, so that its lines do not run over the name of the found
    // shape.
    correctTap_ = picture->onCorrectTap.Subscribe([this] { StopAudioCoroutine(); });
    _animationSeq = _panel->OnGamePrepared();
    return true;
}

engine::Routine Screen_Round3::IntroRoutine() {
    co_await engine::WaitForSeconds{kLookForAt};
    if (auto* audio = Audio()) audio->Play_FindHiddenShape(_vorbo);
    // Both constants count from the start of the routine, so the second wait is only their
    // difference.
    co_await engine::WaitForSeconds{kPluralAt - kLookForAt};
    if (auto* audio = Audio()) audio->Play_PluralShapeVO(_vorbo, _shapeSymbol);
    co_await engine::NextFrame{};
}

void Screen_Round3::StopAudioCoroutine() {
    // Stopping the routine keeps lines still to come from starting; the calls below silence one
    // already playing.
    if (_introCoroutine.running()) StopCoroutine(_introCoroutine);
    _introCoroutine = {};
    if (auto* audio = Audio()) {
        audio->Stop_LookForThe(_vorbo);
        audio->Stop_PluralShapeVO(_vorbo, _shapeSymbol);
        // The voice is fixed to Zinni because the picture asks for another one in that voice,
        // whatever _vorbo is.
        audio->Stop_FindAnotherOne(eVorbo::Zinni);
    }
}

void Screen_Round3::OnGameCompleted() {
    Unsubscribe();
    StopAudioCoroutine();
    // An entry still running is brought to its end first, so that its growth and fade do not work
    // against the ending on the same button.
    if (_animationSeq) _animationSeq->Complete();
    engine::Ref<Screen_Round3> self(this);
    // The callback holds a Ref and tests it, since the screen may be gone by the time the picture
    // has finished its glide.
    _animationSeq = _panel ? _panel->GetOnCompleteSequence(kCompleteDelay,
                                                           [self] {
                                                               if (self) self->Celebrate();
                                                           })
                           : nullptr;
}

void Screen_Round3::Celebrate() {
    if (auto* audio = Audio()) {
        audio->Play_CelebrationMediumVO(_vorbo);
        audio->Play_CelebrationMediumSting();
    }
    if (_confetti) _confetti->SetActive(true);
    // Reveal comes first because it supplies the tween that the delay is then set on.
    NextButton::Reveal(this, _btnNextShape.get(), _nextButtonScale, _backButtonTween, _seqWobble);
    // The button waits for the confetti before it grows.
    if (_backButtonTween) _backButtonTween->SetDelay(kNextButtonDelay);
}

void Screen_Round3::OnButtonNextShape() {
    Unsubscribe();
    if (!_btnNextShape) return;
    engine::Ref<Screen_Round3> self(this);
    NextButton::Press(this, _btnNextShape.get(), _backButtonTween, _seqWobble);
    if (!_backButtonTween) return;
    // The picture stays until the press animation has ended; only then is it destroyed and the
    // menu opened with success.
    _backButtonTween->OnComplete([self] {
        if (!self) return;
        if (self->_panel)
            if (auto* picture = self->_panel->_pHiddenObjectPicture())
                engine::Object::Destroy(picture->sceneObject());
        if (auto* flow = GameFlow::_pInstance()) flow->GoToShapesSubMenu(true);
    });
}

void Screen_Round3::OnBtnBack() {
    // Dropping the subscriptions first keeps a late event of the picture from starting an ending
    // while the screen is being left.
    if (_panel && _panel->_pHiddenObjectPicture()) Unsubscribe();
    if (auto* flow = GameFlow::_pInstance()) flow->GoToShapesSubMenu(false);
}

ENGINE_REGISTER(Screen_Round3, Round3Screen,
                "Tamblin.Activities.Shapes.Scripts.Screens.Screen_Round3",
                t.Field("_backButton", &Screen_Round3::_backButton);
                t.Field("_btnNextShape", &Screen_Round3::_btnNextShape);
                t.Field("_rtPanelSpawnRoot", &Screen_Round3::_rtPanelSpawnRoot);
                t.Field("_canvas", &Screen_Round3::_canvas);
                t.Field("_confetti", &Screen_Round3::_confetti);
                t.Field("_prefabPanel_High", &Screen_Round3::_prefabPanel_High);
                t.Field("_prefabPanel_Wide", &Screen_Round3::_prefabPanel_Wide);
                t.Method("OnBtnBack", &Screen_Round3::OnBtnBack);
                t.Method("OnButtonNextShape", &Screen_Round3::OnButtonNextShape))

}  // namespace Tamblin::Activities::Shapes::Scripts::Screens
