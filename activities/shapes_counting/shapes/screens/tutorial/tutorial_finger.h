#pragma once
// Round 1's hint: a finger that fades in on the piece, hops to the silhouette and fades out, in
// a loop that begins each time with a pause. A drag hides it, a drop elsewhere starts it again,
// the round's end stops it for good.
#include "activities/shapes_counting/shapes/shapes_game.h"
#include "engine/camera/camera.h"
#include "engine/events/subscription.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::Activities::Shapes::Scripts::Screens::Tutorial {

class TutorialFinger : public engine::GameBehaviour {
    ENGINE_OBJECT(TutorialFinger, engine::GameBehaviour)
public:
    void Awake() override;
    void OnDisable() override;

    void OnGameStarted();
    void OnGameCompleted();
    void ShowHint();
    void Stop();
    void Restart();
    void Disable();
    void ResetTransparency();

    // The piece of the dispenser's first item, or null.
    DraggableSymbol* _draggableSymbol() const;
    const engine::SequencePtr& pointerHint() const { return _pointerHint; }
    bool isEnabled() const { return _isEnabled; }

    engine::Ref<engine::RectTransform> _dispenserFrame;
    engine::Ref<Dispenser> _dispenser;
    engine::Ref<DropTarget> _dropTarget;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Image> _imgFinger;
    float _inactionDelay = 0;
    float _fadeDuration = 0.25f;
    float _moveDuration = 1;

private:
    // The point `world` lies at on screen, moved by half the finger's size, back in the world.
    engine::Vector3 FingerPoint(const engine::Vector3& world) const;
    void Unsubscribe();

    engine::Ref<engine::Camera> _cam;
    engine::SequencePtr _pointerHint;
    bool _isEnabled = true;
    engine::Subscription onDroppedElsewhere;
    engine::Subscription onBeginDrag;
};

}  // namespace Tamblin::Activities::Shapes::Scripts::Screens::Tutorial
