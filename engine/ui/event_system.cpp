/*
 * Turns each frame's touches or mouse state into pointer events on scene objects, and keeps the
 * selected object. A frame hook calls Process on the current system; for each pointer, Track casts
 * rays and stores the first hit, ProcessPress sends press, release and click, ExitAndEnter updates
 * the hover chain, and ProcessDrag sends drags. That order matters, since the later steps read the
 * hit and the press state left by the earlier ones. Handlers may destroy objects or the system
 * itself, so objects are held by handle and checked again after events are sent.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/input/input.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/physics_raycaster.h"

namespace engine {

namespace {
// Enabled event systems in enable order; handles of another world's systems read as null.
std::vector<Ref<EventSystem>>& EnabledSystems() {
    static std::vector<Ref<EventSystem>> systems;
    // Dead handles are dropped on every access, so the front entry is a live system whenever the
    // list is not empty.
    std::erase_if(systems, [](const Ref<EventSystem>& r) { return !r; });
    return systems;
}

// The world's frame hook that routes the current event system's pointers. After the input
// state's own hook, so it reads this frame's devices.
class PointerRouting {
public:
    explicit PointerRouting(World& world) {
        hook_ = world.AddPhaseHook(
            FramePhase::Input,
            [] {
                // Looked up on every frame, so a change of current system takes effect without
                // touching the hook.
                if (EventSystem* es = EventSystem::current()) es->Process();
            },
            -900);
    }
    Subscription hook_;  // ends with the system
};
}  // namespace

EventSystem* EventSystem::current() {
    auto& systems = EnabledSystems();
    return systems.empty() ? nullptr : systems.front().get();
}

void EventSystem::SetCurrent(EventSystem* system) {
    auto& systems = EnabledSystems();
    // Removed before it is put in front, so a system is listed once. Passing null leaves the order
    // as it is.
    std::erase_if(systems, [system](const Ref<EventSystem>& r) { return r.get() == system; });
    if (system) systems.insert(systems.begin(), Ref<EventSystem>(system));
}

void EventSystem::OnEnable() {
    // Joins at the back: a system enabled later does not displace the current one, which
    // SetCurrent can do.
    EnabledSystems().emplace_back(this);
    // Requested for its effect, as constructing PointerRouting is what installs the frame hook.
    World::Current().GetSystem<PointerRouting>();
}
void EventSystem::OnDisable() {
    std::erase_if(EnabledSystems(), [this](const Ref<EventSystem>& r) { return r.get() == this; });
    pointers_.clear();  // a press in progress ends without events
}
void EventSystem::Start() {
    // A selection made before Start is kept.
    if (!m_CurrentSelected && m_FirstSelected) SetSelectedSceneObject(m_FirstSelected.get());
}

void EventSystem::SetFirstSelectedSceneObject(SceneObject* go) {
    m_FirstSelected = go;
}
void EventSystem::SetSelectedSceneObject(SceneObject* selected) {
    SceneObject* old = m_CurrentSelected.get();
    // Selecting the same object again sends no events.
    if (old == selected) return;
    BaseEventData data;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [&](auto& h) { h.OnDeselect(data); });
    // Changed between the two events: OnDeselect still sees the old selection, while OnSelect
    // already sees the new one.
    m_CurrentSelected = selected;
    if (selected)
        ExecuteEvents::Execute<ISelectHandler>(selected, [&](auto& h) { h.OnSelect(data); });
}

// ---- pointers ---------------------------------------------------------------------------------

bool EventSystem::IsPointerOverSceneObject(int pointerId) const {
    // Answers from the last Track of this pointer, so physics hits count as well as graphics. An
    // unknown pointer is over nothing.
    const PointerEventData* data = GetPointerData(pointerId);
    return data && data->pointerCurrentRaycast.sceneObject;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

void EventSystem::RaycastAll(const PointerEventData& eventData,
                             std::vector<RaycastResult>& results) const {
    results.clear();
    // Both casters add to the same list, and the sort afterwards decides between graphics and
    // physics hits.
    GraphicRaycaster::Raycast(eventData.position, results);
    PhysicsRaycaster::RaycastAll(eventData.position, results);
    SortRaycastResults(results);
}

void EventSystem::Track(PointerEventData& data, const Vector2& position, bool created) const {
    // Taken before the position is overwritten. A new pointer has no earlier position, so its
    // delta is zero; a move from (10, 10) to (13, 14) gives (3, 4).
    data.delta = created ? Vector2::zero() : position - data.position;
    data.position = position;
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    auto first = std::find_if(hits.begin(), hits.end(),
                              [](const RaycastResult& r) { return r.sceneObject; });
    if (first != hits.end())
        data.pointerCurrentRaycast = *first;
    else
        data.pointerCurrentRaycast.Clear();
}

namespace {

// The nearest object at or above both; null when they share no root.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    for (SceneObject* x = a; x; x = x->parentObject())
        for (SceneObject* y = b; y; y = y->parentObject())
            if (x == y) return x;
    return nullptr;
}

// The null check lets callers pass a handle's get() directly, even when its object has been
// destroyed.
template <class H, class Fn>
void Send(SceneObject* go, Fn&& fn) {
    if (go) ExecuteEvents::Execute<H>(go, fn);
}

}  // namespace

// The chains are taken before any handler runs, as handles: a handler may destroy objects.
void EventSystem::ExitAndEnter(PointerEventData& data, SceneObject* target) {
    auto exit = [&](IPointerExitHandler& h) { h.OnPointerExit(data); };
    auto enter = [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); };
    // Held as a handle because the exit handlers below may destroy the target, which then counts
    // as no target.
    Ref<SceneObject> next(target);
    if (!target || !data.pointerEnter) {
        // With no target, or with the old object gone, no common ancestor can be used, so
        // everything recorded as hovered gets an exit. The list is emptied before the handlers
        // run.
        auto hovered = std::move(data.hovered);
        data.hovered.clear();
        for (auto& go : hovered) Send<IPointerExitHandler>(go.get(), exit);
        if (!next) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    SceneObject* old = data.pointerEnter.get();
    if (old == next.get()) return;
    // Objects at or above the common root get neither event: moving from one child of a panel to
    // its sibling exits the first and enters the second, and the panel notices nothing.
    SceneObject* root = CommonRoot(old, next.get());
    std::vector<Ref<SceneObject>> left, entered;
    // Both chains run from the innermost object outward.
    for (SceneObject* g = old; g && g != root; g = g->parentObject()) left.emplace_back(g);
    for (SceneObject* g = next.get(); g && g != root; g = g->parentObject())
        entered.emplace_back(g);
    for (auto& g : left) {
        Send<IPointerExitHandler>(g.get(), exit);
        std::erase(data.hovered, g);
    }
    // Set after the exits and before the enters, so enter handlers already see the new object.
    data.pointerEnter = next;
    for (auto& g : entered) {
        Send<IPointerEnterHandler>(g.get(), enter);
        data.hovered.push_back(g);
    }
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool mayClick,
                               bool touch) {
    SceneObject* hit = data.pointerCurrentRaycast.sceneObject.get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2::zero();
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // A finger has no hover before it lands, so the enter events are sent here, ahead of the
        // press.
        if (touch && data.pointerEnter.get() != hit) ExitAndEnter(data, hit);
        // Found before the down handlers run, since they may change the scene.
        SceneObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
        SceneObject* down = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // The object that gets the matching release: the one that took the press, or else the one
        // that could take a click.
        data.pointerPress = down ? down : click;
        data.rawPointerPress = hit;
        data.pointerClick = click;
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
        // Sent after useDragThreshold was reset above, so a handler that clears it has the last
        // word.
        Send<IInitializePotentialDragHandler>(
            data.pointerDrag.get(),
            [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
    if (released) {
        Send<IPointerUpHandler>(data.pointerPress.get(),
                                [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        SceneObject* click = data.pointerClick.get();
        // Read again because the handlers so far may have destroyed the object.
        hit = data.pointerCurrentRaycast.sceneObject.get();
        // The release must lead to the same click handler as the press, not hit the same object:
        // pressing a button's icon and releasing on its label still clicks.
        if (mayClick && data.eligibleForClick && click &&
            ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit) == click)
            ExecuteEvents::Execute<IPointerClickHandler>(
                click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        data.pointerClick = nullptr;
        // The drag ends after the release and any click, and its target is cleared only once it
        // has been told.
        if (data.dragging)
            Send<IEndDragHandler>(data.pointerDrag.get(),
                                  [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        data.dragging = false;
        data.pointerDrag = nullptr;
        if (touch) {
            // A lifted finger leaves what it was over.
            ExecuteEvents::ExecuteHierarchy<IPointerExitHandler>(
                data.pointerEnter.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
            data.pointerEnter = nullptr;
            data.hovered.clear();
        } else if (hit != data.pointerEnter.get()) {
            // Two calls rather than one, so that shared ancestors also get an exit and a new
            // enter.
            ExitAndEnter(data, nullptr);
            ExitAndEnter(data, hit);
        }
    }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    SceneObject* drag = data.pointerDrag.get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        float threshold = static_cast<float>(m_DragThreshold);
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85,
        // less than 100, and waits; (6, 8) gives 100 and starts the drag.
        if (data.useDragThreshold &&
            (data.pressPosition - data.position).sqrMagnitude() < threshold * threshold)
            return;
        Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after the event, so OnBeginDrag still sees dragging as false.
        data.dragging = true;
    }
    // A drag taken over by another handler than the pressed one ends the press: no click.
    if (data.pointerPress && data.pointerPress != data.pointerDrag) {
        Send<IPointerUpHandler>(data.pointerPress.get(),
                                [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Read again, as the handlers above may have destroyed the dragged object.
    if (SceneObject* d = data.pointerDrag.get())
        ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::ProcessTouches() {
    Ref<EventSystem> self(this);  // a handler may destroy the event system
    for (const Touch& touch : Input::touches()) {
        auto& slot = pointers_[touch.touchId];
        // A touch without a record counts as pressed, whatever its phase, so one that appears
        // already ended gets its press and release in the same call.
        bool created = !slot;
        if (created) {
            slot = std::make_shared<PointerEventData>();
            slot->pointerId = touch.touchId;
        }
        Pointer data = slot;  // kept alive while handlers run
        Track(*data, touch.position, created);
        bool canceled = touch.phase == TouchPhase::Canceled;
        bool released = canceled || touch.phase == TouchPhase::Ended;
        // A cancelled touch is released like any other but cannot click.
        ProcessPress(*data, created, released, !canceled, true);
        // Once the system is destroyed its members must not be touched, so each step that runs
        // handlers is followed by this check.
        if (!self) return;
        // ProcessPress has already cleared the hover and drag of a released touch.
        if (released) continue;
        ExitAndEnter(*data, data->pointerCurrentRaycast.sceneObject.get());
        if (!self) return;
        ProcessDrag(*data);
        if (!self) return;
    }
}

void EventSystem::ProcessMouse() {
    auto& slot = pointers_[PointerEventData::kMouseLeftId];
    bool created = !slot;
    if (created) slot = std::make_shared<PointerEventData>();
    Pointer data = slot;
    Vector3 p = Input::mousePosition();
    Track(*data, {p.x, p.y}, created);
    Ref<EventSystem> self(this);
    // The press is handled before the hover update, so on a press the down event comes before the
    // enter events of a newly hit object.
    ProcessPress(*data, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), true, false);
    if (!self) return;
    ExitAndEnter(*data, data->pointerCurrentRaycast.sceneObject.get());
    if (!self) return;
    ProcessDrag(*data);
}

void EventSystem::Process() {
    // A touch is forgotten the frame after its release: it is no longer reported.
    auto touches = Input::touches();
    // The mouse's record is kept from frame to frame, which gives it a delta and a hover to
    // continue from.
    std::erase_if(pointers_, [&](const auto& entry) {
        return entry.first != PointerEventData::kMouseLeftId &&
               std::none_of(touches.begin(), touches.end(),
                            [&](const Touch& t) { return t.touchId == entry.first; });
    });
    // The mouse is not processed in a frame that reports touches.
    if (!touches.empty())
        ProcessTouches();
    else
        ProcessMouse();
}

}  // namespace engine

// The current selection and the pointer records are not registered; they are built up while
// running.
ENGINE_REGISTER(engine::EventSystem, engine::GameBehaviour, "Engine.EventSystems.EventSystem",
                t.Field("m_FirstSelected", &engine::EventSystem::m_FirstSelected);
                t.Field("m_DragThreshold", &engine::EventSystem::m_DragThreshold))
