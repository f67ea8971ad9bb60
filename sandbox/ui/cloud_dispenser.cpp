/*
 * Runs a scrolling strip whose elements hand out new scene items. The controller listens to the
 * scroll rect and decides for each drag whether it scrolls or pulls the selected element out; the
 * element then spawns its next template on the spawn plane and passes the live pointer event to
 * it, so one gesture carries on from strip to item. A click takes the same path through HandOut.
 * An idle timer, reset by use and cancelled while the strip is hidden or dragged, makes elements
 * wiggle. Start must have given the elements their controller before they can spawn.
 */
#include "sandbox/ui/cloud_dispenser.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/extensions/tamblin_utils.h"
#include "core/services/time_out_manager.h"
#include "core/tweens/easing.h"
#include "engine/app/screen.h"
#include "engine/audio/audio_middleware.h"
#include "engine/camera/camera.h"
#include "engine/content/instantiate.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/random/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "interaction/gestures/quillmoth_touch_input.h"
#include "ui/widgets/multi_event_multi_touch_scroll_rect.h"

namespace Tamblin::UI {

namespace {
// Angles are measured from the drag-out direction: under 45 degrees pulls an item out, between 45
// and 135 scrolls, and beyond that neither is chosen yet.
constexpr float kScrollFromDegrees = 45.0f;
constexpr float kScrollToDegrees = 135.0f;
constexpr float kOverscroll = 0.5f;

// One pixel inside the screen's edges.
float ClampToScreen(float value, int size) {
    // The inner max keeps the upper bound from dropping below the lower one, which std::clamp does
    // not allow, when the size is 0 or 1. A width of 1080 gives 1 to 1079.
    return std::clamp(value, 1.0f, std::max(1.0f, static_cast<float>(size - 1)));
}
}  // namespace

// --- the strip ---

engine::Vector2 CloudDispenserController::GetDragDirection(DragOutDir direction) {
    switch (direction) {
        case DragOutDir::Left:
            return {-1, 0};
        case DragOutDir::Right:
            return {1, 0};
        case DragOutDir::Up:
            return {0, 1};
        default:
            return {0, -1};
    }
}

void CloudDispenserController::Awake() {
    // The result is kept because HandleTimeout may ask the check only if it was resolved.
    sceneCheckUsable_ = sceneCheck_.Resolve(sceneCheckObject.get(), *this, "sceneCheckObject");
}

void CloudDispenserController::OnEnable() {
    if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(0.0f);
}

// The scroll rect's events exist from its creation on, so the set-up needs no wait.
void CloudDispenserController::Start() {
    // The listeners test this reference first, since the scroll rect may still raise events after
    // the controller is gone.
    engine::Ref<CloudDispenserController> self(this);
    if (scrollRect) {
        scrollRect->onBeginDrag.AddListener([self](engine::PointerEventData* data) {
            if (self) self->HandleBeginDrag(data);
        });
        scrollRect->onDrag.AddListener([self](engine::PointerEventData* data) {
            if (self) self->HandleDrag(data);
        });
        scrollRect->onEndDrag.AddListener([self](engine::PointerEventData* data) {
            if (self) self->HandleEndDrag(data);
        });
    }
    if (cloudDispenserGroup) cloudDispenserGroup->SetAnchoredPosition(hiddenPosition_);
    SetCanvasCamera(engine::Camera::main());
    // An element without a controller has no spawn plane and hands out nothing.
    for (const auto& element : UIElements)
        if (element) element->SetCloudDispencerController(this);
    spawnPlane_ = engine::Plane({0, 0, -1}, zSpawnPlane);
    dragOutDirVector_ = GetDragDirection(dragOutDir);
    // Converts pixels to canvas units so that the drag threshold feels alike on every resolution.
    // A reference height of 1080 on a screen 2160 high gives 0.5, so 40 pixels count as 20 units.
    if (canvasScaler && engine::Screen::height() > 0)
        canvasToScrennRatio_ =
            canvasScaler->referenceResolution().y / static_cast<float>(engine::Screen::height());
}

ITimeOutController* CloudDispenserController::TimeoutController() const {
    // The field holds a general object; if it is empty or no timeout controller, the cast gives
    // null and the timer calls do nothing.
    return dynamic_cast<ITimeOutController*>(timeoutControllerObject.get());
}

void CloudDispenserController::HandleTransitionComplete() {
    ResetTimeout();
    HandleTransition(hiddenPosition_, revealPosition_, kRevealSeconds);
}

void CloudDispenserController::HandleTransitionAway() {
    // A hidden strip needs no reminder to use it.
    CancelTimeout();
    HandleTransition(revealPosition_, hiddenPosition_, kHideSeconds);
}

void CloudDispenserController::CancelTimeout() {
    if (auto* timer = TimeoutController()) timer->CancelTimeout();
}

void CloudDispenserController::ResetTimeout() {
    if (auto* timer = TimeoutController()) timer->ResetTimeout();
}

void CloudDispenserController::HandleTimeout() {
    // The strip may be loaded while another scene is the active one, and then it stays still.
    if (!sceneCheckUsable_ || !sceneCheck_.IsActiveScene()) return;
    // Each element makes its own draw, so a timeout moves a varying part of the strip.
    for (const auto& element : UIElements)
        if (engine::Random::value() >= kWiggleDraw && element) element->HandleTimeout();
}

void CloudDispenserController::HandleTransition(engine::Vector2 start, engine::Vector2 target,
                                                float duration, std::function<void()> callback) {
    // Only one transition may move the group at a time, so a reveal cut short by a hide stops
    // here.
    StopCoroutine(transition_);
    engine::Ref<engine::RectTransform> group = cloudDispenserGroup;
    transition_ = StartCoroutine(Utils::DoActionForDuration(
        duration,
        [group, start, target](float t) {
            if (!group) return;
            // The sine adds a dip below the straight path. It is deepest, at kSwoopDepth, when e
            // is 0.5, and vanishes at 0 and 1, so the group still begins at start and ends on
            // target.
            const float e = Easing::Quadratic::Out(t);
            group->SetAnchoredPosition(
                start + (target - start) * std::clamp(e, 0.0f, 1.0f) +
                engine::Vector2(0, -kSwoopDepth * std::sin(engine::Mathf::PI * e)));
        },
        std::move(callback)));
}

void CloudDispenserController::HandleBeginDrag(engine::PointerEventData* data) {
    CancelTimeout();
    // Cleared before the early returns, so a drag that begins beside the elements cannot pull out
    // the one from the drag before.
    selectedElement_ = nullptr;
    if (!data) return;
    engine::SceneObject* hit = data->pointerCurrentRaycast.sceneObject.get();
    if (!hit) return;
    auto* element = hit->GetComponent<CloudDispenserUIElement>();
    // An element that hands out nothing only scrolls.
    selectedElement_ = element && element->IsUsable() ? element : nullptr;
    scrollDragInited_ = false;
    initInputPos_ = data->position;
}

void CloudDispenserController::HandleDrag(engine::PointerEventData* data) {
    if (!selectedElement_ || !data) return;
    // The direction is judged from the drag's starting point until scrolling wins; after that only
    // leaving the strip or overscrolling can pull the element out.
    if (!scrollDragInited_) {
        const engine::Vector2 v = data->position - initInputPos_;
        const float angle = engine::Vector2::Angle(v, dragOutDirVector_);
        const bool far = v.magnitude() * canvasToScrennRatio_ > dragTreshold;
        // With the drag-out direction up, a move of (40, 30) is 53 degrees off and scrolls, while
        // (30, 40) is 37 degrees off and pulls the item out.
        if (far && angle > kScrollFromDegrees && angle < kScrollToDegrees) {
            scrollDragInited_ = true;
        } else if (far && angle < kScrollFromDegrees) {
            DragOutSelectedElement(data);
            return;
        }
    }
    // Clamped first, so that a finger at or past the screen's edge does not count as having left a
    // strip that reaches that edge.
    const engine::Vector2 clamped{ClampToScreen(data->position.x, engine::Screen::width()),
                                  ClampToScreen(data->position.y, engine::Screen::height())};
    if (parentRect && !engine::RectTransformUtility::RectangleContainsScreenPoint(
                          *parentRect, clamped, canvas ? canvas->worldCamera() : nullptr)) {
        DragOutSelectedElement(data);
        return;
    }
    if (!scrollRect) return;
    // The normalized position runs from 0 to 1, so the strip must be pulled half its range past an
    // end, below -0.5 or above 1.5, before the element comes out.
    const float position = scrollRect->horizontalNormalizedPosition();
    if (position < -kOverscroll || position > 1.0f + kOverscroll) DragOutSelectedElement(data);
}

void CloudDispenserController::HandleEndDrag(engine::PointerEventData*) {
    ResetTimeout();
}

void CloudDispenserController::SetCanvasCamera(engine::Camera* camera) {
    if (canvas) canvas->SetWorldCamera(camera);
}

void CloudDispenserController::DragOutSelectedElement(engine::PointerEventData* data) {
    if (!data) return;
    // Held across the hand-over: the new item's start may change what the strip holds.
    engine::Ref<CloudDispenserUIElement> element = selectedElement_;
    if (element) element->DragOut(*data);
    if (!scrollRect) return;
    // The event's drag target is now the new item, so the scroll rect is told here that its own
    // drag is over, and its speed is cleared so that the strip does not coast on.
    scrollRect->SetVelocity({0, 0});
    scrollRect->OnEndDrag(*data);
}

// --- one element ---

void CloudDispenserUIElement::Awake() {
    mainCam_ = engine::Camera::main();
    image_ = GetComponent<engine::Image>();
    // One bad template disables the whole element. SpawnAt relies on this when it takes a template
    // and the remainder by the list's size without further checks.
    if (spawnTemplates.empty()) {
        usable_ = false;
        engine::Debug::LogError("CloudDispenserUIElement on '" + sceneObject()->name() +
                                "' has no spawn templates; it hands out nothing");
        return;
    }
    for (std::size_t i = 0; i < spawnTemplates.size(); ++i)
        if (!spawnTemplates[i].TemplateTransform) {
            usable_ = false;
            engine::Debug::LogError("CloudDispenserUIElement on '" + sceneObject()->name() +
                                    "': spawn template " + std::to_string(i) +
                                    " has no TemplateTransform; it hands out nothing");
            return;
        }
}

void CloudDispenserUIElement::Start() {
    // Taken once, before any pop, because a scale read in the middle of a pop would become the new
    // normal size.
    if (image_) baseImageScale_ = image_->transform()->localScale();
}

void CloudDispenserUIElement::SetCloudDispencerController(CloudDispenserController* controller) {
    cloudDispencerController_ = controller;
}

void CloudDispenserUIElement::HandleTimeout() {
    StopCoroutine(wiggle_);
    if (!image_) return;
    // The first swing goes left or right at random. Over t the sine makes one full swing: m at
    // 0.25, back through 0 at 0.5, -m at 0.75.
    const float m = engine::Random::value() >= 0.5f ? -kWiggleDegrees : kWiggleDegrees;
    engine::Ref<engine::Transform> target = image_->transform();
    const engine::Vector3 base = target->eulerAngles();
    wiggle_ = StartCoroutine(Utils::DoActionForDuration(
        kWiggleSeconds,
        [target, base, m](float t) {
            if (target)
                target->SetEulerAngles(
                    base + engine::Vector3(0, 0, m * std::sin(2.0f * engine::Mathf::PI * t)));
        },
        [target, base] {
            // The last step may not land exactly on a zero of the sine, so the angles are put
            // back.
            if (target) target->SetEulerAngles(base);
        }));
}

void CloudDispenserUIElement::DragOut(engine::PointerEventData& data) {
    HandOut(data, true);
}

void CloudDispenserUIElement::OnPointerClick(engine::PointerEventData& data) {
    HandOut(data, false);
}

void CloudDispenserUIElement::HandOut(engine::PointerEventData& data, bool drag) {
    if (!usable_) return;
    if (cloudDispencerController_) cloudDispencerController_->ResetTimeout();
    // May be null when there is no spawn point; the transfer then does nothing and the event keeps
    // its targets.
    engine::Transform* item = CreateNewElement(data);
    if (drag)
        TransferDrag(data, item);
    else
        TransferClick(data, item);
}

engine::Transform* CloudDispenserUIElement::CreateNewElement(engine::PointerEventData& data) {
    if (!usable_ || !mainCam_ || !cloudDispencerController_) return nullptr;
    const engine::Ray ray = mainCam_->ScreenPointToRay({data.position.x, data.position.y, 0.0f});
    float enter = 0.0f;
    // Parallel, on the camera or behind it: no spawn point.
    if (!cloudDispencerController_->SpawnPlane().Raycast(ray, enter)) return nullptr;
    return SpawnAt(ray.GetPoint(enter));
}

engine::Transform* CloudDispenserUIElement::SpawnAt(const engine::Vector3& position) {
    if (!usable_) return nullptr;
    // The item belongs to the element's sub-scene.
    engine::SceneManager::SetActiveScene(sceneObject()->scene());
    engine::SceneObject* item =
        engine::Instantiate(spawnTemplates[templateIndex_].TemplateTransform->sceneObject(),
                            position, engine::Quaternion::identity());
    // Templates are handed out in turn: with three, index 2 is followed by 0. The image then shows
    // the item that comes next, not the one just given.
    templateIndex_ = (templateIndex_ + 1) % static_cast<int>(spawnTemplates.size());
    if (image_) image_->SetSprite(spawnTemplates[templateIndex_].Sprite.get());

    StopCoroutine(pop_);
    if (image_) {
        engine::Ref<engine::Transform> target = image_->transform();
        // The image regrows from a fifth of its size and overshoots on the way. For a base scale
        // of 1 it is 0.2 at the start, 0.2 + 0.4 + 0.5 = 1.1 halfway, and 1 at the end.
        const engine::Vector3 base = baseImageScale_;
        pop_ = StartCoroutine(Utils::DoActionForDuration(kPopSeconds, [target, base](float t) {
            if (!target) return;
            const float bump = 0.5f * std::sin(engine::Mathf::PI * t);
            target->SetLocalScale(base * 0.2f + base * (0.8f * std::clamp(t, 0.0f, 1.0f)) +
                                  engine::Vector3(bump, bump, bump));
        }));
    }
    return item->transform();
}

// Makes the item the target of a gesture that began on the strip. It returns false, with the event
// untouched, if there is no item or the item takes no touch input.
bool CloudDispenserUIElement::Transfer(engine::PointerEventData& data, engine::Transform* item,
                                       bool drag) {
    if (!item) return false;
    auto* input = item->GetComponent<Input::QuillmothTouchInput>();
    if (!input) return false;
    engine::AudioMiddleware::PlaySound(spawnBrick);
    // The movement so far belonged to the strip and must not push the item.
    data.delta = {0, 0};
    data.pointerEnter = item->sceneObject();
    data.pointerPress = item->sceneObject();
    // Set for a drag only; a click completes its press and release within this call.
    if (drag) data.pointerDrag = item->sceneObject();
    engine::Ref<Input::QuillmothTouchInput> held(input);
    // The press comes first, as it would for a finger that landed on the item itself, and only
    // then the drag's begin or the release.
    input->OnPointerDown(data);
    // Handling the press may have destroyed the item; the hand-over still counts as done.
    if (!held) return true;
    if (drag)
        held->OnBeginDrag(data);
    else
        held->OnPointerUp(data);
    return true;
}

void CloudDispenserUIElement::TransferClick(engine::PointerEventData& data,
                                            engine::Transform* item) {
    Transfer(data, item, false);
}

void CloudDispenserUIElement::TransferDrag(engine::PointerEventData& data,
                                           engine::Transform* item) {
    Transfer(data, item, true);
}

}  // namespace Tamblin::UI

// Registers the template pair, the strip and its elements. The transition and timeout handlers are
// registered by name as well, so they can be reached without a direct call.
ENGINE_REGISTER(Tamblin::UI::SpawnTemplate, void, "Tamblin.UI.SpawnTemplate",
                t.Field("TemplateTransform", &Tamblin::UI::SpawnTemplate::TemplateTransform);
                t.Field("Sprite", &Tamblin::UI::SpawnTemplate::Sprite))
ENGINE_REGISTER(Tamblin::UI::CloudDispenserController, engine::GameBehaviour,
                "Tamblin.UI.CloudDispenserController",
                using C = Tamblin::UI::CloudDispenserController;
                t.Field("sceneCheckObject", &C::sceneCheckObject);
                t.Field("timeoutControllerObject", &C::timeoutControllerObject);
                t.Field("UIElements", &C::UIElements);
                t.Field("cloudDispenserGroup", &C::cloudDispenserGroup);
                t.Field("scrollRect", &C::scrollRect); t.Field("parentRect", &C::parentRect);
                t.Field("canvas", &C::canvas); t.Field("canvasScaler", &C::canvasScaler);
                t.Field("dragTreshold", &C::dragTreshold); t.Field("zSpawnPlane", &C::zSpawnPlane);
                t.Field("dragOutDir", &C::dragOutDir);
                t.Method("HandleTransitionComplete", &C::HandleTransitionComplete);
                t.Method("HandleTransitionAway", &C::HandleTransitionAway);
                t.Method("HandleTimeout", &C::HandleTimeout))
ENGINE_REGISTER(Tamblin::UI::CloudDispenserUIElement, engine::GameBehaviour,
                "Tamblin.UI.CloudDispenserUIElement",
                using E = Tamblin::UI::CloudDispenserUIElement;
                t.Field("spawnTemplates", &E::spawnTemplates);
                t.Field("spawnBrick", &E::spawnBrick))
