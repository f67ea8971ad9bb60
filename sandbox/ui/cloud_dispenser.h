#pragma once
// The cloud strip hanging from the top of a hub sub-scene: a scrolling row of elements, each
// showing the next item it hands out. Pulling an element out of the row (down by default) or
// tapping it makes the item where the finger's ray meets the spawn plane and hands the gesture on
// to it, so the child goes on dragging the new item. The strip swoops in when its sub-scene
// arrives and flies up when the carousel moves on; idle prompts make some elements wiggle.
//
// A drag on an element is undecided until it has moved `dragTreshold` reference pixels: roughly
// along the pull direction (under 45 degrees) it pulls the item out; across it (45 to 135
// degrees) it stays a scroll for good. Either way, leaving `parentRect` or overscrolling the row
// past half its length pulls the item out.
#include <functional>
#include <string>
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/core/object.h"
#include "engine/math/plane.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"
#include "hub/carousel/i_active_scene_check.h"

namespace engine {
class Camera;
class Canvas;
class CanvasScaler;
class Image;
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine

namespace Tamblin {
class ITimeOutController;
}

namespace Tamblin::UI {

class CloudDispenserUIElement;
class MultiEventMultiTouchScrollRect;

// One thing an element hands out, and its picture in the strip.
struct SpawnTemplate {
    ENGINE_STRUCT(SpawnTemplate)
public:
    engine::Ref<engine::Transform> TemplateTransform;
    engine::Ref<engine::Sprite> Sprite;
};

class CloudDispenserController : public engine::GameBehaviour {
    ENGINE_OBJECT(CloudDispenserController, engine::GameBehaviour)
public:
    enum class DragOutDir { Left = 0, Right = 1, Up = 2, Down = 3 };

    static constexpr float kRevealSeconds = 1.05f;
    static constexpr float kHideSeconds = 0.65f;
    // How far below its straight path the strip swoops halfway through.
    static constexpr float kSwoopDepth = 135.0f;
    // An idle prompt wiggles an element when its draw is at least this.
    static constexpr float kWiggleDraw = 0.355f;

    // Unit vector of a pull direction; anything unknown pulls down.
    static engine::Vector2 GetDragDirection(DragOutDir direction);

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    // Bound in content to the sub-scene's arrival and departure.
    virtual void HandleTransitionComplete();
    virtual void HandleTransitionAway();
    virtual void CancelTimeout();
    virtual void ResetTimeout();
    virtual void HandleTimeout();
    // Moves the group from `start` to `target` (anchored positions) over `duration` seconds,
    // replacing a move under way; `callback` at the end.
    virtual void HandleTransition(engine::Vector2 start, engine::Vector2 target, float duration,
                                  std::function<void()> callback = {});
    // The scroll rect's begin-drag, drag and end-drag.
    virtual void HandleBeginDrag(engine::PointerEventData* data);
    virtual void HandleDrag(engine::PointerEventData* data);
    virtual void HandleEndDrag(engine::PointerEventData* data);
    virtual void SetCanvasCamera(engine::Camera* camera);
    // Hands the gesture to a new item of the selected element and ends the scroll.
    virtual void DragOutSelectedElement(engine::PointerEventData* data);

    const engine::Plane& SpawnPlane() const { return spawnPlane_; }
    CloudDispenserUIElement* SelectedElement() const { return selectedElement_.get(); }
    bool ScrollDragInited() const { return scrollDragInited_; }
    float CanvasToScreenRatio() const { return canvasToScrennRatio_; }
    engine::Vector2 HiddenPosition() const { return hiddenPosition_; }
    engine::Vector2 RevealPosition() const { return revealPosition_; }

    engine::Ref<engine::Component> sceneCheckObject;
    engine::Ref<engine::Component> timeoutControllerObject;
    std::vector<engine::Ref<CloudDispenserUIElement>> UIElements;
    engine::Ref<engine::RectTransform> cloudDispenserGroup;
    engine::Ref<MultiEventMultiTouchScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> parentRect;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasScaler> canvasScaler;
    float dragTreshold = 50.0f;
    float zSpawnPlane = 4.5f;
    DragOutDir dragOutDir = DragOutDir::Down;

protected:
    // The scene check's answer; true without one.
    bool IsActiveScene() const { return sceneCheck_.IsActiveScene(); }

private:
    ITimeOutController* TimeoutController() const;

    Hub::SceneCheckReference sceneCheck_;
    bool sceneCheckUsable_ = true;
    engine::Ref<CloudDispenserUIElement> selectedElement_;
    engine::Plane spawnPlane_;
    engine::Vector2 initInputPos_{0, 0};
    engine::Vector2 dragOutDirVector_{0, -1};
    engine::Vector2 hiddenPosition_{0, 380};
    engine::Vector2 revealPosition_{0, 0};
    bool scrollDragInited_ = false;
    float canvasToScrennRatio_ = 1.0f;
    engine::Coroutine transition_;
};

// One element of the strip, on its image. Hands out its templates in turn.
class CloudDispenserUIElement : public engine::GameBehaviour, public engine::IPointerClickHandler {
    ENGINE_OBJECT(CloudDispenserUIElement, engine::GameBehaviour)
public:
    static constexpr float kPopSeconds = 0.325f;
    static constexpr float kWiggleSeconds = 0.5f;
    static constexpr float kWiggleDegrees = 15.0f;

    void Awake() override;
    void Start() override;

    virtual void SetCloudDispencerController(CloudDispenserController* controller);
    // The idle wiggle.
    virtual void HandleTimeout();
    virtual void DragOut(engine::PointerEventData& data);
    void OnPointerClick(engine::PointerEventData& data) override;
    // The new item where the pointer's ray meets the spawn plane; null when it misses.
    virtual engine::Transform* CreateNewElement(engine::PointerEventData& data);
    virtual void TransferClick(engine::PointerEventData& data, engine::Transform* item);
    virtual void TransferDrag(engine::PointerEventData& data, engine::Transform* item);

    engine::Image* Image() const { return image_.get(); }
    int TemplateIndex() const { return templateIndex_; }
    // False for an element without templates: it hands out nothing and only scrolls.
    bool IsUsable() const { return usable_; }

    std::vector<SpawnTemplate> spawnTemplates;
    std::string spawnBrick = "sfx_wup_item_spawn";

protected:
    // Makes the current template at `position` in the element's sub-scene, shows the next
    // template's picture and pops the image.
    engine::Transform* SpawnAt(const engine::Vector3& position);

private:
    // Reset of the idle timer, creation and hand-over of one item.
    void HandOut(engine::PointerEventData& data, bool drag);
    // Gives the item the pointer: pressed, entered (and dragged) there; false without a gesture
    // input on it.
    bool Transfer(engine::PointerEventData& data, engine::Transform* item, bool drag);

    engine::Ref<CloudDispenserController> cloudDispencerController_;
    engine::Ref<engine::Camera> mainCam_;
    engine::Ref<engine::Image> image_;
    engine::Vector3 baseImageScale_{1, 1, 1};
    int templateIndex_ = 0;
    bool usable_ = true;
    engine::Coroutine pop_;
    engine::Coroutine wiggle_;
};

}  // namespace Tamblin::UI
