#include "engine/scene/component.h"

#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/scene/game_object.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::SetName(std::string name) {
    if (gameObject_)
        gameObject_->SetName(std::move(name));
    else
        Object::SetName(std::move(name));
}

void Component::SendMessage(std::string_view method, const std::any& arg,
                            SendMessageOptions options) const {
    gameObject_->SendMessage(method, arg, options);
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    auto* go = gameObject();
    auto* w = World::TryCurrent();
    if (!w || !go || !go->activeInHierarchy() || w->constructing()) return;
    w->SyncLifecycle(go);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy() && enableCalled_;
}

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
    return World::Current().StartRoutine(this, std::move(routine));
}
void MonoBehaviour::StopCoroutine(const Coroutine& coroutine) { World::Current().StopRoutine(coroutine); }
void MonoBehaviour::StopCoroutine(const RoutineId& routine) { World::Current().StopRoutine(routine); }
void MonoBehaviour::StopAllCoroutines() { World::Current().StopRoutinesOf(this); }

void MonoBehaviour::Invoke(std::string_view method, float time) {
    World::Current().AddInvoke(this, std::string(method), time, 0, false);
}
void MonoBehaviour::InvokeRepeating(std::string_view method, float time, float repeatRate) {
    World::Current().AddInvoke(this, std::string(method), time, repeatRate, true);
}
void MonoBehaviour::CancelInvoke() { World::Current().CancelInvokes(this, {}, true); }
void MonoBehaviour::CancelInvoke(std::string_view method) {
    World::Current().CancelInvokes(this, method, false);
}
bool MonoBehaviour::IsInvoking() const { return World::Current().HasInvoke(this, {}, true); }
bool MonoBehaviour::IsInvoking(std::string_view method) const {
    return World::Current().HasInvoke(this, method, false);
}

}  // namespace engine

ENGINE_REGISTER(engine::Component, engine::Object, "Engine.Component", t.Kind(engine::TypeKind::Component))
ENGINE_REGISTER(engine::Behaviour, engine::Component, "Engine.Behaviour")
ENGINE_REGISTER(engine::MonoBehaviour, engine::Behaviour, "Engine.MonoBehaviour")
