/*
 * Connects components to the scene object and World around them. Tag and message calls are
 * forwarded to the owning scene object, while coroutines and delayed calls go to the current World
 * with the behaviour passed as their owner. The enabled flag is kept on the behaviour, and a
 * change to it asks the World to sync the object's lifecycle. The per-frame callback table and the
 * type registrations sit here too.
 */
#include "engine/scene/component.h"

#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {
// A behaviour with one float field is half a cache line: the layout the comments above rely on.
struct OneFloat : GameBehaviour {
    float value;
};
static_assert(sizeof(OneFloat) == 32);
}  // namespace

Component::Component() : Object(std::make_shared<ComponentLife>()) {}

Transform* Component::transform() const {
    return sceneObject_ ? sceneObject_->transform() : nullptr;
}
// The component must be attached: tag, CompareTag and SendMessage dereference sceneObject_
// directly, whereas transform() returns null without one.
const std::string& Component::tag() const {
    return sceneObject_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return sceneObject_->CompareTag(tag);
}

// Renaming an attached component renames its scene object; only a detached one passes the name to
// Object.
void Component::SetName(std::string name) {
    if (sceneObject_)
        sceneObject_->SetName(std::move(name));
    else
        Object::SetName(std::move(name));
}

void Component::SendMessage(std::string_view method, const std::any& arg,
                            SendMessageOptions options) const {
    sceneObject_->SendMessage(method, arg, options);
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    auto* go = sceneObject();
    auto* w = World::TryCurrent();
    // The flag is already stored by now, so with no world, an inactive object or a world still
    // constructing, the change is kept but no sync is requested here.
    if (!w || !go || !go->activeInHierarchy() || w->constructing()) return;
    w->SyncLifecycle(go);
}

// Setting enabled_ is not enough: this stays false until enableCalled_ is set as well.
bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && sceneObject() && sceneObject()->activeInHierarchy() && enableCalled_;
}

namespace detail {
namespace {
template <int Callback>
void CallRunVirtually(const std::vector<UpdateEntry>& entries, std::size_t& i, std::size_t end) {
    CallRun<Callback>(entries, i, end, [](GameBehaviour* b) {
        if constexpr (Callback == 0)
            b->FixedUpdate();
        else if constexpr (Callback == 1)
            b->Update();
        else
            b->LateUpdate();
    });
}
}  // namespace

// Array positions must match the Callback index: 0 runs FixedUpdate, 1 Update, 2 LateUpdate.
const FrameCalls kVirtualFrameCalls{
    kFixedUpdate | kUpdate | kLateUpdate,
    {&CallRunVirtually<0>, &CallRunVirtually<1>, &CallRunVirtually<2>}};
}  // namespace detail

// Passing this as owner is what lets StopAllCoroutines find the routine later.
Coroutine GameBehaviour::StartCoroutine(Routine routine) {
    return World::Current().StartRoutine(this, std::move(routine));
}
void GameBehaviour::StopCoroutine(const Coroutine& coroutine) {
    World::Current().StopRoutine(coroutine);
}
void GameBehaviour::StopCoroutine(const RoutineId& routine) {
    World::Current().StopRoutine(routine);
}
void GameBehaviour::StopAllCoroutines() {
    World::Current().StopRoutinesOf(this);
}

void GameBehaviour::Invoke(std::string_view method, float time) {
    World::Current().AddInvoke(this, std::string(method), time, 0, false);
}
void GameBehaviour::InvokeRepeating(std::string_view method, float time, float repeatRate) {
    World::Current().AddInvoke(this, std::string(method), time, repeatRate, true);
}
// The true flag selects every pending call, so the name is left empty; the overload below passes
// false to match by name.
void GameBehaviour::CancelInvoke() {
    World::Current().CancelInvokes(this, {}, true);
}
void GameBehaviour::CancelInvoke(std::string_view method) {
    World::Current().CancelInvokes(this, method, false);
}
bool GameBehaviour::IsInvoking() const {
    return World::Current().HasInvoke(this, {}, true);
}
bool GameBehaviour::IsInvoking(std::string_view method) const {
    return World::Current().HasInvoke(this, method, false);
}

}  // namespace engine

ENGINE_REGISTER(engine::Component, engine::Object, "Engine.Component",
                t.Kind(engine::TypeKind::Component))
ENGINE_REGISTER(engine::Behaviour, engine::Component, "Engine.Behaviour")
ENGINE_REGISTER(engine::GameBehaviour, engine::Behaviour, "Engine.GameBehaviour")
