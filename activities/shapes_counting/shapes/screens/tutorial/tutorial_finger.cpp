/*
 * Shows the drag hint as one endless tween sequence, rebuilt whenever it has to start over.
 * OnGameStarted subscribes to the piece's drag events, which then switch the hint off and on
 * through Disable and Restart. _isEnabled gates ShowHint, and Stop kills the sequence and hides
 * the finger. OnGameCompleted also drops the subscriptions, so no later drag can bring the hint
 * back.
 */
#include "activities/shapes_counting/shapes/screens/tutorial/tutorial_finger.h"

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_effects.h"
#include "engine/tween/tween_graphic.h"

namespace Tamblin::Activities::Shapes::Scripts::Screens::Tutorial {

void TutorialFinger::Awake() {
    // The finger stays active but transparent, so nothing shows before the first fade in.
    ResetTransparency();
    _cam = engine::Camera::main();
}

void TutorialFinger::OnDisable() {
    OnGameCompleted();
}

// Looked up afresh on each call, since a new round clears the dispenser and adds another piece.
DraggableSymbol* TutorialFinger::_draggableSymbol() const {
    Dispenser* dispenser = _dispenser.get();
    if (!dispenser || dispenser->_pItems().empty()) return nullptr;
    DispenserItem* first = dispenser->_pItems().front().get();
    return first ? first->_pDraggableSymbol() : nullptr;
}

void TutorialFinger::ResetTransparency() {
    if (engine::Image* finger = _imgFinger.get()) {
        engine::Color colour = finger->color();
        colour.a = 0;
        finger->SetColor(colour);
    }
}

void TutorialFinger::Unsubscribe() {
    // Assigning an empty subscription releases the one held before.
    onDroppedElsewhere = {};
    onBeginDrag = {};
}

void TutorialFinger::OnGameStarted() {
    DraggableSymbol* piece = _draggableSymbol();
    if (!piece) return;
    // Must be set before ShowHint, which returns at once while it is false.
    _isEnabled = true;
    Unsubscribe();
    engine::Ref<TutorialFinger> self = this;
    onDroppedElsewhere = piece->_OnDroppedNotOnTarget.Subscribe([self] {
        if (self) self->Restart();
    });
    onBeginDrag = piece->_OnBeginDrag.Subscribe([self] {
        if (self) self->Disable();
    });
    ShowHint();
}

// The shift is done in screen pixels, left and down, because the finger's size is in canvas units.
// A finger of 100 by 80 at canvas scale 1.5 moves by 75 and 60 pixels. The depth in screen.z is
// left alone for the way back. Without a camera or image the point returns unchanged.
engine::Vector3 TutorialFinger::FingerPoint(const engine::Vector3& world) const {
    engine::Camera* cam = _cam.get();
    if (!cam || !_imgFinger) return world;
    const engine::Rect size = _imgFinger->rectTransform()->rect();
    const float scale = _canvas ? _canvas->scaleFactor() : 1.0f;
    engine::Vector3 screen = cam->WorldToScreenPoint(world);
    screen.x -= size.width * scale / 2;
    screen.y -= size.height * scale / 2;
    return cam->ScreenToWorldPoint(screen);
}

void TutorialFinger::ShowHint() {
    if (!_isEnabled) return;
    // An earlier sequence may have been cut off in mid-fade, so the finger starts again from
    // transparent.
    ResetTransparency();
    if (_pointerHint) _pointerHint->Kill();
    _pointerHint.reset();
    DraggableSymbol* piece = _draggableSymbol();
    if (!piece || !_dropTarget || !_imgFinger) return;
    // Both ends are computed once per sequence; if the piece or target moves, the hint follows
    // only after another ShowHint.
    const engine::Vector3 start = FingerPoint(piece->transform()->position());
    const engine::Vector3 end = FingerPoint(_dropTarget->transform()->position());

    engine::Transform* finger = _imgFinger->transform();
    finger->SetPosition(start);
    auto hint = engine::Tween::NewSequence();
    hint->AppendInterval(_inactionDelay);
    // The hop leaves the finger at the target, so each lap puts it back on the piece while it is
    // still transparent.
    hint->AppendCallback([held = engine::Ref<engine::Transform>(finger), start] {
        if (held) held->SetPosition(start);
    });
    hint->Append(engine::TweenFade(_imgFinger.get(), 1, _fadeDuration));
    hint->Append(engine::TweenJump(finger, end, 1, 1, _moveDuration));
    hint->Append(engine::TweenFade(_imgFinger.get(), 0, _fadeDuration));
    // With the default durations a lap takes 0.25 + 1 + 0.25 = 1.5 s plus the inaction delay.
    hint->SetLoops(-1, engine::LoopType::Restart);
    _pointerHint = hint;
}

void TutorialFinger::Stop() {
    if (_pointerHint) _pointerHint->Kill();
    _pointerHint.reset();
    ResetTransparency();
}

// The subscriptions stay, so a drop away from the target can still call Restart.
void TutorialFinger::Disable() {
    _isEnabled = false;
    Stop();
}

void TutorialFinger::Restart() {
    _isEnabled = true;
    Stop();
    ShowHint();
}

void TutorialFinger::OnGameCompleted() {
    _isEnabled = false;
    Stop();
    Unsubscribe();
}

}  // namespace Tamblin::Activities::Shapes::Scripts::Screens::Tutorial

namespace st = Tamblin::Activities::Shapes::Scripts::Screens::Tutorial;
using Finger = st::TutorialFinger;
ENGINE_REGISTER(Finger, engine::GameBehaviour,
                "Tamblin.Activities.Shapes.Scripts.Screens.Tutorial.TutorialFinger",
                t.Field("_dispenserFrame", &Finger::_dispenserFrame);
                t.Field("_dispenser", &Finger::_dispenser);
                t.Field("_dropTarget", &Finger::_dropTarget); t.Field("_canvas", &Finger::_canvas);
                t.Field("_imgFinger", &Finger::_imgFinger);
                t.Field("_inactionDelay", &Finger::_inactionDelay);
                t.Field("_fadeDuration", &Finger::_fadeDuration);
                t.Field("_moveDuration", &Finger::_moveDuration))
