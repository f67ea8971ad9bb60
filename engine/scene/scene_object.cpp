/*
 * Creates scene objects through the current world, keeps their names, active flags and components
 * in step, delivers messages by method name and finds objects by name, path or tag. The world owns
 * the objects, and each object owns its components, with the transform at the front of the list.
 * Parents and children are linked through the transforms, so walks up or down the hierarchy go
 * through them. Changes are stored first and reported to the world or the watch afterwards.
 */
#include "engine/scene/scene_object.h"

#include "engine/log/log.h"
#include "engine/loop/world.h"

namespace engine {

SceneObject::SceneObject() {
    Object::SetName("New Game Object");
}
// Popping from the back destroys components in the reverse of the order they were added, so the
// transform at the front goes last.
SceneObject::~SceneObject() {
    // Components go before the object; their handles see null from here on.
    while (!components_.empty()) components_.pop_back();
}

SceneObject* SceneObject::Create(std::string name) {
    return World::Current().CreateSceneObject(std::move(name), Scene());
}
SceneObject* SceneObject::Create(std::string name, Scene scene) {
    return World::Current().CreateSceneObject(std::move(name), scene);
}

SceneObject* SceneObject::CreateWithTransform(std::string name,
                                              std::unique_ptr<Transform> transform) {
    return CreateWithTransform(std::move(name), std::move(transform), Scene());
}

// The world first sets up an object with a plain transform, and the given one then takes its
// place. With a null transform the plain one stays.
SceneObject* SceneObject::CreateWithTransform(std::string name,
                                              std::unique_ptr<Transform> transform, Scene scene) {
    SceneObject* go = Create(std::move(name), scene);
    if (!transform) return go;
    // Swapped before anything can see the object: no parent, no children, no handles yet.
    Transform* plain = go->transform_;
    transform->sceneObject_ = go;
    // Copied while the plain transform still exists; the assignment to the front slot below
    // destroys it.
    transform->book().sequence = plain->book().sequence;
    transform->awakened_ = true;
    transform->Object::SetName(go->name());
    go->transform_ = transform.get();
    go->components_.front() = std::move(transform);
    return go;
}

Scene SceneObject::scene() const {
    return Scene(sceneId_);
}

void SceneObject::SetName(std::string name) {
    Object::SetName(name);
    for (auto& c : components_) c->Object::SetName(name);
}

// The flags of the whole subtree are refreshed before the watch and the world are told, so neither
// is called while old values stand. Under an inactive parent, switching on changes activeSelf but
// leaves activeInHierarchy false.
void SceneObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActiveInHierarchy();
    if (auto* watch = transform_->watch()) watch->Rearranged();
    World::Current().SyncLifecycle(this);
}

void SceneObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    if (auto* watch = transform_->watch()) watch->Rearranged();
}

// Works from the top down, as each result needs the parent's flag to be current. With the parent
// off, a child whose activeSelf_ is true gets false; activeSelf_ itself is kept, so switching the
// parent on again brings the child back.
void SceneObject::RefreshActiveInHierarchy() {
    SceneObject* p = parentObject();
    activeInHierarchy_ = activeSelf_ && (!p || p->activeInHierarchy_);
    for (std::size_t i = 0; i < transform_->childCount(); ++i)
        transform_->GetChild(i)->sceneObject()->RefreshActiveInHierarchy();
}

SceneObject* SceneObject::parentObject() const {
    auto* p = transform_->parent();
    return p ? p->sceneObject() : nullptr;
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
    if (type.kind != TypeKind::Component || !type.create) {
        Debug::LogError("AddComponent asking for invalid type " + type.fullName, this);
        return nullptr;
    }
    auto obj = type.create();
    auto* c = dynamic_cast<Component*>(obj.get());
    if (!c) return nullptr;
    // Released only once the cast has succeeded; on failure `obj` still owns the instance and
    // frees it.
    obj.release();
    // The factory makes exactly this type, so its frame calls hold.
    return AddComponentInstance(std::unique_ptr<Component>(c), type.frameCalls);
}

Component* SceneObject::AddComponentInstance(std::unique_ptr<Component> component,
                                             const detail::FrameCalls* calls) {
    Component* c = component.get();
    c->sceneObject_ = this;
    c->Object::SetName(name());
    components_.push_back(std::move(component));
    World::Current().OnComponentAdded(c, calls);
    // The component may be gone by the time the world returns, and the caller then gets null
    // instead of a dead pointer.
    return IsAlive(c) ? c : nullptr;
}

Component* SceneObject::GetComponent(const TypeInfo& type) const {
    for (auto& c : components_)
        if (c->GetType().IsSubclassOf(type) && IsAlive(c.get())) return c.get();
    return nullptr;
}

namespace {
// Targets are gathered as Refs before the first call, since a called method may add or remove
// components and upset a loop over the list. One destroyed on the way reads as null and is
// skipped; one added on the way is not called.
bool Deliver(const SceneObject& g, std::string_view method, const std::any& arg) {
    bool handled = false;
    std::vector<Ref<GameBehaviour>> targets;
    for (std::size_t i = 0; i < g.componentCount(); ++i)
        if (auto* m = dynamic_cast<GameBehaviour*>(g.GetComponentAtIndex(i)))
            targets.emplace_back(m);
    for (auto& t : targets) {
        GameBehaviour* m = t.get();
        if (!m) continue;
        if (auto* info = m->GetType().FindMethod(method)) {
            // Set before the call, so a method that throws still counts as a receiver. The
            // exception is logged and the remaining targets get their turn.
            handled = true;
            try {
                info->invoke(*m, arg);
            } catch (const std::exception& e) {
                Debug::LogException(e, m);
            }
        }
    }
    return handled;
}
void NoReceiver(const SceneObject& g, std::string_view method, SendMessageOptions options,
                bool handled) {
    if (!handled && options == SendMessageOptions::RequireReceiver)
        Debug::LogError(fmt::format("SendMessage {} has no receiver!", method), &g);
}
}  // namespace

void SceneObject::SendMessage(std::string_view method, const std::any& arg,
                              SendMessageOptions options) const {
    if (!activeInHierarchy_) return;
    NoReceiver(*this, method, options, Deliver(*this, method, arg));
}

// A missing receiver is reported once for the whole subtree, and only if no object visited had the
// method.
void SceneObject::BroadcastMessage(std::string_view method, const std::any& arg,
                                   SendMessageOptions options) const {
    if (!activeInHierarchy_) return;
    bool handled = false;
    VisitSubtree(false, [&](const SceneObject& g) {
        handled |= Deliver(g, method, arg);
        return true;
    });
    NoReceiver(*this, method, options, handled);
}

void SceneObject::SendMessageUpwards(std::string_view method, const std::any& arg,
                                     SendMessageOptions options) const {
    if (!activeInHierarchy_) return;
    bool handled = false;
    for (const SceneObject* g = this; g; g = g->parentObject()) handled |= Deliver(*g, method, arg);
    NoReceiver(*this, method, options, handled);
}

// A name with an inner slash starts at a root, so "A/B" and "/A/B" mean the same. Without one,
// "/A" matches roots only, while "A" searches each root's subtree depth first.
SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    auto& w = World::Current();
    if (nameOrPath.empty()) return nullptr;
    bool rooted = nameOrPath.front() == '/';
    if (rooted) nameOrPath.remove_prefix(1);
    auto slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        auto first = nameOrPath.substr(0, slash);
        auto rest = nameOrPath.substr(slash + 1);
        for (auto* r : w.AllRootObjects()) {
            if (r->name() != first || !r->activeInHierarchy()) continue;
            if (auto* t = r->transform()->Find(rest); t && t->sceneObject()->activeInHierarchy())
                return t->sceneObject();
        }
        return nullptr;
    }
    SceneObject* found = nullptr;
    for (auto* r : w.AllRootObjects()) {
        if (rooted) {
            if (r->name() == nameOrPath && r->activeInHierarchy()) return r;
            continue;
        }
        r->VisitSubtree(false, [&](const SceneObject& g) {
            if (g.name() == nameOrPath) found = const_cast<SceneObject*>(&g);
            return found == nullptr;
        });
        if (found) return found;
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::FindSceneObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    for (auto* r : World::Current().AllRootObjects())
        r->VisitSubtree(false, [&](const SceneObject& g) {
            if (g.CompareTag(tag)) out.push_back(const_cast<SceneObject*>(&g));
            return true;
        });
    return out;
}

// Gathers every match before taking the first, so it costs as much as the full search.
SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    auto all = FindSceneObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine

// Content switches objects on and off by name (a button's calls).
ENGINE_REGISTER(engine::SceneObject, engine::Object, "Engine.SceneObject",
                t.Method("SetActive", &engine::SceneObject::SetActive))
