/*
 * Moves a row of panels sideways by finger, arrows or breadcrumbs and brings one of them to rest
 * in the centre. The anchored x of panel 0 is the strip's position: UpdatePositionsOfBoxes places
 * the others from it, and Update turns it into floatPointingAt, a fractional panel index. A
 * release, arrow or crumb goes through StartMove to MoveBoxes, which glides to a whole index;
 * raising moveBoxesID ends a running glide. onFocusChange follows the nearest panel while the
 * strip moves, onPanelsSettle comes when it rests. Start must run first, as it sets spacing and
 * canvasScale.
 */
#include "ui/widgets/flick_navigation.h"

#include <algorithm>
#include <cmath>

#include "engine/app/screen.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/toggle.h"
#include "ui/widgets/finger_speed.h"

namespace Tamblin::UI {

namespace {

constexpr const char* kFingerDown = "BoxFingerDown";
constexpr const char* kFingerUp = "BoxFingerUp";
constexpr const char* kTapped = "BoxTapped";

void SendToPanel(engine::SceneObject* panel, const char* message, const engine::Vector2& point) {
    if (engine::IsAlive(panel))
        panel->SendMessage(message, point, engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace

// Gives 0 for an empty list too, so callers that index panels must check for empty first.
int FlickNavigation::ClampIndex(int i) const {
    if (panels.empty()) return 0;
    return std::clamp(i, 0, static_cast<int>(panels.size()) - 1);
}

// Uses floatPointingAt as last computed, so it can lag a drag by a frame. It is not clamped:
// dragged far enough past an end, it names no panel.
int FlickNavigation::NearestPanel() const {
    return engine::Mathf::RoundToInt(floatPointingAt);
}

float FlickNavigation::Panel0X() const {
    return panels.empty() || !panels[0] ? 0.0f : panels[0]->anchoredPosition().x;
}

void FlickNavigation::SetPanel0X(float x) {
    if (panels.empty() || !panels[0]) return;
    panels[0]->SetAnchoredPosition({x, panels[0]->anchoredPosition().y});
}

engine::Camera* FlickNavigation::EventCamera() const {
    return uiCamera.get();
}

bool FlickNavigation::PanelContains(const engine::RectTransform* panel,
                                    const engine::Vector2& point) const {
    return engine::IsAlive(panel) &&
           engine::RectTransformUtility::RectangleContainsScreenPoint(*panel, point, EventCamera());
}

void FlickNavigation::UpdatePositionsOfBoxes() {
    if (panels.empty() || !panels[0]) return;
    const engine::Vector2 first = panels[0]->anchoredPosition();
    // A missing panel keeps its slot, because the offset comes from the index; the y of panel 0 is
    // copied to the rest.
    for (std::size_t i = 1; i < panels.size(); ++i)
        if (panels[i])
            panels[i]->SetAnchoredPosition({first.x + static_cast<float>(i) * spacing, first.y});
}

void FlickNavigation::OnEnable() {
    // A release missed while disabled would otherwise leave dragging set, and OnPointerDown would
    // refuse each later press.
    dragging = false;
    draggingID = -1;
}

void FlickNavigation::Start() {
    if (!canvas) canvas = GetComponentInParent<engine::Canvas>();
    if (!uiCamera && canvas) uiCamera = canvas->worldCamera();

    float scale = 1;
    if (canvas) {
        if (auto* scaler = canvas->sceneObject()->GetComponent<engine::CanvasScaler>()) {
            const float referenceHeight = scaler->referenceResolution().y;
            // Converts screen pixels to canvas units: a reference height of 2048 on a screen 1024
            // pixels high gives 2.
            if (engine::Screen::height() > 0)
                canvasScale = referenceHeight / static_cast<float>(engine::Screen::height());
            // matchCanvasScale blends between no scaling at 0 and full scaling at 1: a reference
            // height of 1500, a default of 1000 and a match of 0.5 give 1.25.
            scale = 1 + matchCanvasScale *
                            (referenceHeight / static_cast<float>(defaultCanvasHeight) - 1);
        }
    }
    for (auto& panel : panels)
        if (panel) panel->SetLocalScale({scale, scale, scale});

    // No panel has index -1, so the first Update reports the starting focus.
    lastIndex = -1;

    const float aspect = engine::Screen::height() > 0
                             ? static_cast<float>(engine::Screen::width()) /
                                   static_cast<float>(engine::Screen::height())
                             : 1.0f;
    // The peek follows the aspect ratio: 1.33 or less takes peekAmountMin, 2.0 or more
    // peekAmountMax, and 1.665 the middle.
    const float peek = peekAmountMin + (peekAmountMax - peekAmountMin) *
                                           std::clamp((aspect - 1.33f) / 0.67f, 0.0f, 1.0f);
    if (!panels.empty() && panels[0]) {
        const float w = panels[0]->sizeDelta().x;
        const float wrapperWidth = wraperRect ? wraperRect->rect().width : 0.0f;
        // The distance between panel centres that leaves a peek of the neighbour in view: wrapper
        // 1000, width 800, scale 1 and peek 0.1 give 900 - 80 = 820, so the neighbour starts at
        // 420 and shows 80 before the wrapper's edge at 500.
        spacing = (wrapperWidth + scale * w) * 0.5f - peek * scale * w;
    }

    if (breadCrumbTemplate && breadCrumbsPanel) {
        for (auto& crumb : breadCrumbs)
            if (crumb) engine::Object::Destroy(crumb->sceneObject());
        breadCrumbs.clear();
        auto* group = breadCrumbsPanel->sceneObject()->GetComponent<engine::ToggleGroup>();
        for (std::size_t j = 0; j < panels.size(); ++j) {
            engine::SceneObject* crumb =
                engine::Instantiate(breadCrumbTemplate.get(), breadCrumbsPanel.get(), false);
            auto* toggle = crumb->GetComponent<engine::Toggle>();
            if (toggle) {
                toggle->SetGroup(group);
                breadCrumbs.emplace_back(toggle);
            }
            // The click is read from the trigger and not from the toggle's change, so the SetIsOn
            // in FocusChanged does not start a move through this listener.
            if (auto* trigger = crumb->GetComponent<engine::EventTrigger>()) {
                engine::EventTrigger::Entry entry;
                entry.eventID = engine::EventTriggerType::PointerClick;
                engine::Ref<FlickNavigation> self(this);
                const int index = static_cast<int>(j);
                entry.callback.AddListener([self, index](engine::BaseEventData*) {
                    if (self) self->BreadCrumbClicked(index);
                });
                trigger->triggers().push_back(std::move(entry));
            }
        }
    }

    currentTargetPos = initTargetPos;
    SetFocus(currentTargetPos);

    engine::Ref<FlickNavigation> self(this);
    if (leftArrow) {
        leftArrow->onClick().RemoveAllListeners();
        leftArrow->onClick().AddListener([self] {
            if (self) self->SideNavClicked(-1);
        });
    }
    if (rightArrow) {
        rightArrow->onClick().RemoveAllListeners();
        rightArrow->onClick().AddListener([self] {
            if (self) self->SideNavClicked(1);
        });
    }
}

void FlickNavigation::Update() {
    if (panels.empty()) return;
    // The strip moves left as the index grows, hence the sign: with spacing 800, an x of -1200 is
    // 1.5, halfway between panels 1 and 2.
    floatPointingAt = spacing != 0 ? -Panel0X() / spacing : 0.0f;
    const int index = ClampIndex(NearestPanel());
    if (index != lastIndex) {
        FocusChanged(index);
        lastIndex = index;
    }
}

// Hides the arrow at an end. SetFocus and MoveBoxes call it at rest; while moving, FocusChanged
// just disables that arrow, so it stays visible until the strip settles.
void FlickNavigation::SetArrowsFor(int i) {
    const int last = static_cast<int>(panels.size()) - 1;
    if (leftArrow) leftArrow->sceneObject()->SetActive(i != 0);
    if (rightArrow) rightArrow->sceneObject()->SetActive(i != last);
}

void FlickNavigation::SetFocus(int i) {
    if (panels.empty()) return;
    i = ClampIndex(i);
    SetPanel0X(-static_cast<float>(i) * spacing);
    UpdatePositionsOfBoxes();
    SetArrowsFor(i);
    onPanelsSettle.Invoke(i);
}

void FlickNavigation::FocusChanged(int i) {
    if (i >= 0 && i < static_cast<int>(breadCrumbs.size()) && breadCrumbs[i])
        breadCrumbs[i]->SetIsOn(true);
    const int last = static_cast<int>(panels.size()) - 1;
    if (leftArrow) {
        if (i != 0 && !leftArrow->sceneObject()->activeSelf())
            leftArrow->sceneObject()->SetActive(true);
        leftArrow->SetInteractable(i != 0);
    }
    if (rightArrow) {
        if (i != last && !rightArrow->sceneObject()->activeSelf())
            rightArrow->sceneObject()->SetActive(true);
        rightArrow->SetInteractable(i != last);
    }
    onFocusChange.Invoke(i);
}

void FlickNavigation::OnPointerDown(engine::PointerEventData& eventData) {
    if (dragging) return;
    std::vector<engine::RaycastResult> hits;
    engine::GraphicRaycaster::Raycast(eventData.position, hits);
    engine::SortRaycastResults(hits);
    // A press whose topmost hit is another object is left to that object; with no hits at all the
    // press is accepted.
    if (!hits.empty() && hits.front().sceneObject.get() != sceneObject()) return;

    dragging = true;
    draggingID = eventData.pointerId;
    // Stops a running glide where it is, so the finger catches the strip.
    ++moveBoxesID;
    initInputTime = engine::Time::time();
    initInputPos = eventData.position;
    initFirstBoxCanvasPos = Panel0X();
    tapCancelled = false;
    fingerTravelled = 0;
    // Set before Track starts, because the routine takes its first x from this field.
    currFingerCanvasPosition = eventData.position * canvasScale;
    StartCoroutine(FingerSpeed::Track(trackFlickSpeedID, currFingerCanvasPosition, flickVelocity));

    draggedBox = nullptr;
    if (panels.empty()) return;
    engine::RectTransform* nearest = panels[ClampIndex(NearestPanel())].get();
    // Just the nearest panel hears of the press; on a neighbour draggedBox stays null, and a tap
    // there only moves the strip.
    if (PanelContains(nearest, eventData.position)) {
        draggedBox = nearest->sceneObject();
        SendToPanel(draggedBox.get(), kFingerDown, eventData.position);
    }
}

void FlickNavigation::OnDrag(engine::PointerEventData& eventData) {
    if (!dragging || eventData.pointerId != draggingID) return;
    currFingerCanvasPosition = eventData.position * canvasScale;
    const engine::Vector2 d = (eventData.position - initInputPos) * canvasScale;
    // Keeps the greatest distance, so a finger that returns to its start does not count as a tap.
    fingerTravelled = std::max(fingerTravelled, d.magnitude());
    if (!tapCancelled && fingerTravelled > minFlickDistance && draggedBox) {
        SendToPanel(draggedBox.get(), kFingerUp, eventData.position);
        tapCancelled = true;
    }
    // With 3 panels and spacing 800 the last position is -1600, so an x of -1800 becomes (-1800 -
    // 1600) / 2 = -1700; at the other end 100 becomes 50.
    float x = initFirstBoxCanvasPos + d.x;
    const float count = static_cast<float>(panels.size());
    // Half the overshoot past either end.
    if (x < spacing * (1 - count)) x = (x - spacing * (count - 1)) * 0.5f;
    if (x > 0) x *= 0.5f;
    SetPanel0X(x);
    UpdatePositionsOfBoxes();
}

void FlickNavigation::OnPointerUp(engine::PointerEventData& eventData) {
    if (!dragging || eventData.pointerId != draggingID) return;
    ++trackFlickSpeedID;
    const float elapsed = engine::Time::time() - initInputTime;
    const float speed = FingerSpeed::AtRelease(elapsed, flickVelocity, eventData.position.x,
                                               initInputPos.x, canvasScale);

    if (fingerTravelled < minFlickDistance)
        TapAt(eventData.position);
    else if (std::abs(speed) < kFlickThreshold)
        Settle();
    else if (speed > kFlickThreshold)
        FlickRight(speed);
    else
        FlickLeft(speed);

    if (draggedBox) SendToPanel(draggedBox.get(), kFingerUp, eventData.position);
    draggingID = -1;
    dragging = false;
}

void FlickNavigation::TapAt(const engine::Vector2& screenPoint) {
    for (std::size_t k = 0; k < panels.size(); ++k) {
        if (!PanelContains(panels[k].get(), screenPoint)) continue;
        const int nearest = NearestPanel();
        const int index = static_cast<int>(k);
        // A tap on a side panel moves one step towards it, however far off it is.
        if (index != nearest) {
            StartMove(nearest < index ? 1 : -1, kTapMoveSpeed);
        } else {
            SendToPanel(panels[k]->sceneObject(), kTapped, screenPoint);
            // The press froze the strip, perhaps off centre, so a tap still has to bring it to
            // rest.
            Settle();
        }
        return;
    }
    Settle();
}

void FlickNavigation::StartMove(int shift, float speed) {
    if (sceneObject()->activeInHierarchy()) StartCoroutine(MoveBoxes(shift, speed));
}

void FlickNavigation::Settle() {
    StartMove(0, 0);
}

void FlickNavigation::FlickRight(float speed) {
    // The minimum keeps a weak flick from crawling; the direction comes from the shift, as
    // MoveBoxes takes the absolute value of the duration.
    StartMove(-1, std::max(speed, kMinFlickSpeed));
}

void FlickNavigation::FlickLeft(float speed) {
    StartMove(1, std::min(speed, -kMinFlickSpeed));
}

void FlickNavigation::BreadCrumbClicked(int j) {
    StartMove(j - NearestPanel(), kTapMoveSpeed);
}

void FlickNavigation::SideNavClicked(int direction) {
    // Jumps to the end of an unfinished move, so quick clicks count from its target: a right click
    // on the way to 2 goes on to 3.
    SetPanel0X(-static_cast<float>(currentTargetPos) * spacing);
    // Update has not run since the jump, and MoveBoxes picks its target from this value.
    floatPointingAt = spacing != 0 ? -Panel0X() / spacing : 0.0f;
    UpdatePositionsOfBoxes();
    StartMove(direction, kSideNavSpeed);
}

engine::Routine FlickNavigation::MoveBoxes(int shift, float speed) {
    const int id = ++moveBoxesID;
    if (panels.empty() || !panels[0]) co_return;
    int target = 0;
    // A single step goes to the next whole index in its direction: from 1.3, shift 1 gives
    // floor(2.3) = 2 and shift -1 gives ceil(0.3) = 1; from exactly 1 they give 2 and 0.
    if (shift == 1)
        target = static_cast<int>(std::floor(floatPointingAt + 1));
    else if (shift == -1)
        target = static_cast<int>(std::ceil(floatPointingAt - 1));
    else if (shift == 0)
        target = NearestPanel();
    else
        target = engine::Mathf::RoundToInt(floatPointingAt + static_cast<float>(shift));
    // A step past either end becomes a return to the end panel.
    target = ClampIndex(target);
    currentTargetPos = target;

    const engine::Vector2 start = panels[0]->anchoredPosition();
    const engine::Vector2 end{-static_cast<float>(target) * spacing, start.y};
    float elapsed = engine::Time::deltaTime();
    if (speed == 0) speed = 100;
    // Speed is in canvas units per second: 800 units at 1600 take 0.5 s. A settle has a fixed time
    // and ignores speed.
    const float duration = shift != 0 ? std::abs((end.x - start.x) / speed) : kSettleSeconds;
    while (elapsed < duration && id == moveBoxesID) {
        const float p = elapsed / duration;
        const float e = std::clamp(p * (2 - p), 0.0f, 1.0f);
        if (!panels[0]) co_return;
        panels[0]->SetAnchoredPosition(start + (end - start) * e);
        UpdatePositionsOfBoxes();
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // A replaced run ends without setting the end position or raising onPanelsSettle, which are
    // left to the newest one.
    if (id != moveBoxesID || !panels[0]) co_return;
    panels[0]->SetAnchoredPosition(end);
    UpdatePositionsOfBoxes();
    SetArrowsFor(target);
    onPanelsSettle.Invoke(target);
}

bool FlickNavigation::IsChildOfBox(const engine::Transform* t) const {
    for (const engine::Transform* at = t; at; at = at->parent())
        for (const auto& panel : panels)
            if (panel.get() == at) return true;
    return false;
}

// Finds the topmost object under the point that lies outside the strip: the background, a panel or
// anything inside one gives null, as does a point that hits nothing.
engine::SceneObject* FlickNavigation::PointerOverUIObject(
    const engine::Vector2& screenPoint) const {
    std::vector<engine::RaycastResult> hits;
    engine::GraphicRaycaster::Raycast(screenPoint, hits);
    engine::SortRaycastResults(hits);
    if (hits.empty() || !hits.front().sceneObject) return nullptr;
    engine::SceneObject* top = hits.front().sceneObject.get();
    if (top == uiBackGround.get() || IsChildOfBox(top->transform())) return nullptr;
    return top;
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(
    Tamblin::UI::FlickNavigation, engine::GameBehaviour, "Tamblin.UI.FlickNavigation",
    using F = Tamblin::UI::FlickNavigation;
    t.Field("uiCamera", &F::uiCamera); t.Field("wraperRect", &F::wraperRect);
    t.Field("panels", &F::panels); t.Field("peekAmountMin", &F::peekAmountMin);
    t.Field("peekAmountMax", &F::peekAmountMax); t.Field("minFlickDistance", &F::minFlickDistance);
    t.Field("flickMinSpeed", &F::flickMinSpeed); t.Field("breadCrumbsPanel", &F::breadCrumbsPanel);
    t.Field("breadCrumbTemplate", &F::breadCrumbTemplate); t.Field("leftArrow", &F::leftArrow);
    t.Field("rightArrow", &F::rightArrow); t.Field("uiBackGround", &F::uiBackGround);
    t.Field("initTargetPos", &F::initTargetPos); t.Field("onFocusChange", &F::onFocusChange);
    t.Field("onPanelsSettle", &F::onPanelsSettle);
    t.Field("defaultCanvasHeight", &F::defaultCanvasHeight);
    t.Field("matchCanvasScale", &F::matchCanvasScale); t.Method("SetFocus", &F::SetFocus);
    t.Method("BreadCrumbClicked", &F::BreadCrumbClicked);
    t.Method("SideNavClicked", &F::SideNavClicked); t.Method("Settle", &F::Settle))
