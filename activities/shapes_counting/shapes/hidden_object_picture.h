#pragma once
// A hidden-object picture of round 3: a tap casts a ray from the main camera through the
// pointer and takes the first 2D collider it meets; a HiddenObject there is tapped. Each find
// names the shape and, after a long quiet, asks for another one; the last find completes it.
#include <functional>

#include "activities/shapes_counting/shapes/data/e_vorbo.h"
#include "activities/shapes_counting/shapes/data/symbol_data.h"
#include "activities/shapes_counting/shapes/hidden_object.h"
#include "engine/camera/camera.h"
#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::Activities::Shapes::Scripts::Screens::HiddenObjectScreen {

class HiddenObjectPicture : public HiddenObjectPictureBase, public engine::IPointerClickHandler {
    ENGINE_OBJECT(HiddenObjectPicture, HiddenObjectPictureBase)
public:
    using eVorbo = Data::eVorbo;

    static constexpr float kFindAnotherDelay = 9.5f;

    engine::RectTransform* _pRtPictureTrans() const { return _rtPictureImage.get(); }
    bool _pIsCompleted() const { return _bIsCompleted; }
    eVorbo _pVorbo() const { return _vorbo; }
    // Some object of the shape is still to be found.
    bool HasObjectsToFind() const;

    void InitVorbo(eVorbo vorbo) { _vorbo = vorbo; }
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // Completes once every object is found.
    void TryComplete();

    void Start() override;

    std::vector<engine::Ref<HiddenObject>> _hiddenObjects;
    engine::Ref<engine::RectTransform> _rtPictureImage;
    // Raised once, when the last object is found.
    engine::Event<> onComplete;
    // Raised at every find.
    engine::Event<> onCorrectTap;

private:
    void OnFound();
    // The voice of the last find: the shape's name, then the find-another line after a quiet.
    engine::Routine AudioCoroutine();
    void StopLines();

    engine::Ref<engine::Camera> _camera;
    engine::Coroutine _onTapCoroutine;
    bool _bIsCompleted = false;
    eVorbo _vorbo = eVorbo::Zinni;
};

}  // namespace Tamblin::Activities::Shapes::Scripts::Screens::HiddenObjectScreen
