/*
 * Turns clicks into finds of hidden objects and runs the speech around them. A click that hits a
 * HiddenObject passes OnFound to it as a callback, then TryComplete looks whether any enabled
 * object is left. One coroutine handle holds the speech of the latest find, so a new find replaces
 * the old one's pending line.
 */
#include "activities/shapes_counting/shapes/hidden_object_picture.h"

#include "activities/shapes_counting/shapes/audio_manager.h"
#include "engine/content/field_codec.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform_utility.h"

namespace Tamblin::Activities::Shapes::Scripts::Screens::HiddenObjectScreen {

void HiddenObjectPicture::Start() {
    // The camera the picture's canvas is seen through; none for an overlay, whose ray goes
    // straight into the screen at the pointer.
    auto* canvas = sceneObject()->GetComponentInParent<engine::Canvas>();
    _camera = canvas ? canvas->eventCamera() : nullptr;
}

// Null entries and disabled objects count as found, and an empty list has nothing left to find.
bool HiddenObjectPicture::HasObjectsToFind() const {
    for (const auto& object : _hiddenObjects)
        if (object && object->_pIsEnabled()) return true;
    return false;
}

void HiddenObjectPicture::OnPointerClick(engine::PointerEventData& eventData) {
    // After completion further clicks are ignored, so they cannot raise the events again.
    if (_bIsCompleted) return;
    engine::Ray ray =
        engine::RectTransformUtility::ScreenPointToRay(_camera.get(), eventData.position);
    engine::RaycastHit2D hit = engine::Physics2D::GetRayIntersection(ray);
    if (!hit) return;
    auto* object = hit.collider()->sceneObject()->GetComponent<HiddenObject>();
    if (!object) return;
    object->OnTap([this] { OnFound(); });
    TryComplete();
}

void HiddenObjectPicture::StopLines() {
    auto* audio = AudioManager::_pInstance();
    if (!audio) return;
    audio->Stop_LookForThe(_vorbo);
    audio->Stop_PluralShapeVO(_vorbo, _symbol);
    audio->Stop_FindAnotherOne(eVorbo::Zinni);
}

void HiddenObjectPicture::OnFound() {
    if (_onTapCoroutine.running()) StopCoroutine(_onTapCoroutine);
    // Listeners run before the new speech starts; one that silences running lines therefore cannot
    // cut off the name of this find.
    onCorrectTap.Invoke();
    StopLines();
    _onTapCoroutine = StartCoroutine(AudioCoroutine());
}

engine::Routine HiddenObjectPicture::AudioCoroutine() {
    if (auto* audio = AudioManager::_pInstance()) audio->Play_ShapeVO(_vorbo, _symbol);
    // After the last find only the name is spoken. Otherwise the routine waits, and a find within
    // that time stops it before it asks for another one.
    if (!HasObjectsToFind()) co_return;
    co_await engine::WaitForSeconds{kFindAnotherDelay};
    if (auto* audio = AudioManager::_pInstance()) audio->Play_FindAnotherOne(eVorbo::Zinni);
}

void HiddenObjectPicture::TryComplete() {
    if (HasObjectsToFind()) return;
    // The shape's name is not among the lines stopped here, only the prompts are.
    StopLines();
    // Set before the event, so that listeners already see the picture as completed.
    _bIsCompleted = true;
    onComplete.Invoke();
}

ENGINE_REGISTER(HiddenObjectPicture, HiddenObjectPictureBase,
                "Tamblin.Activities.Shapes.Scripts.Screens.HiddenObjectScreen.HiddenObjectPicture",
                t.Field("_hiddenObjects", &HiddenObjectPicture::_hiddenObjects);
                t.Field("_rtPictureImage", &HiddenObjectPicture::_rtPictureImage))

}  // namespace Tamblin::Activities::Shapes::Scripts::Screens::HiddenObjectScreen
