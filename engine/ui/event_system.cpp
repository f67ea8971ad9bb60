#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/input/input.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic_raycaster.h"

namespace engine {

namespace {
// Enabled event systems in enable order; handles of another world's systems read as null.
std::vector<Ref<EventSystem>>& EnabledSystems() {
    static std::vector<Ref<EventSystem>> systems;
    std::erase_if(systems, [](const Ref<EventSystem>& r) { return !r; });
    return systems;
}

// The world's frame hook that routes the current event system's pointers. After the input
// state's own hook, so it reads this frame's devices.
class PointerRouting {
public:
    explicit PointerRouting(World& world) {
        world.AddPhaseHook(
            FramePhase::Input,
            [] {
                if (EventSystem* es = EventSystem::current()) es->Process();
            },
            -900);
    }
};
}  // namespace

EventSystem* EventSystem::current() {
    auto& systems = EnabledSystems();
    return systems.empty() ? nullptr : systems.front().get();
}

void EventSystem::SetCurrent(EventSystem* system) {
    auto& systems = EnabledSystems();
    std::erase_if(systems, [system](const Ref<EventSystem>& r) { return r.get() == system; });
    if (system) systems.insert(systems.begin(), Ref<EventSystem>(system));
}

void EventSystem::OnEnable() {
    EnabledSystems().emplace_back(this);
    World::Current().GetSystem<PointerRouting>();
}
void EventSystem::OnDisable() {
    std::erase_if(EnabledSystems(), [this](const Ref<EventSystem>& r) { return r.get() == this; });
    pointers_.clear();  // a press in progress ends without events
}
void EventSystem::Start() {
    if (!m_CurrentSelected && m_FirstSelected) SetSelectedSceneObject(m_FirstSelected.get());
}

void EventSystem::SetFirstSelectedSceneObject(SceneObject* go) {
    m_FirstSelected = go;
}
void EventSystem::SetSelectedSceneObject(SceneObject* selected) {
    m_CurrentSelected = selected;
}

// ---- pointers ---------------------------------------------------------------------------------

bool EventSystem::IsPointerOverSceneObject(int pointerId) const {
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
    GraphicRaycaster::Raycast(eventData.position, results);
    SortRaycastResults(results);
}

void EventSystem::Track(PointerEventData& data, const Vector2& position, bool created) const {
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

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool mayClick) {
    SceneObject* hit = data.pointerCurrentRaycast.sceneObject.get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2::zero();
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        SceneObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
        SceneObject* down = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        data.pointerPress = down ? down : click;
        data.rawPointerPress = hit;
        data.pointerClick = click;
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
        // A drag threshold and begin-drag come in here, once drags start past it.
    }
    if (released) {
        if (SceneObject* press = data.pointerPress.get())
            ExecuteEvents::Execute<IPointerUpHandler>(
                press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        SceneObject* click = data.pointerClick.get();
        hit = data.pointerCurrentRaycast.sceneObject.get();
        if (mayClick && data.eligibleForClick && click &&
            ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit) == click)
            ExecuteEvents::Execute<IPointerClickHandler>(
                click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        data.pointerClick = nullptr;
        data.pointerDrag = nullptr;
    }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    SceneObject* drag = data.pointerDrag.get();
    if (!drag || !data.IsPointerMoving()) return;
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::ProcessTouches() {
    Ref<EventSystem> self(this);  // a handler may destroy the event system
    for (const Touch& touch : Input::touches()) {
        auto& slot = pointers_[touch.touchId];
        bool created = !slot;
        if (created) {
            slot = std::make_shared<PointerEventData>();
            slot->pointerId = touch.touchId;
        }
        Pointer data = slot;  // kept alive while handlers run
        Track(*data, touch.position, created);
        bool canceled = touch.phase == TouchPhase::Canceled;
        bool released = canceled || touch.phase == TouchPhase::Ended;
        ProcessPress(*data, created, released, !canceled);
        if (!self) return;
        if (!released) ProcessDrag(*data);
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
    ProcessPress(*data, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), true);
    if (!self) return;
    ProcessDrag(*data);
}

void EventSystem::Process() {
    // A touch is forgotten the frame after its release: it is no longer reported.
    auto touches = Input::touches();
    std::erase_if(pointers_, [&](const auto& entry) {
        return entry.first != PointerEventData::kMouseLeftId &&
               std::none_of(touches.begin(), touches.end(),
                            [&](const Touch& t) { return t.touchId == entry.first; });
    });
    if (!touches.empty())
        ProcessTouches();
    else
        ProcessMouse();
}

}  // namespace engine

ENGINE_REGISTER(engine::EventSystem, engine::GameBehaviour, "Engine.EventSystems.EventSystem",
                t.Field("m_FirstSelected", &engine::EventSystem::m_FirstSelected);
                t.Field("m_DragThreshold", &engine::EventSystem::m_DragThreshold))
