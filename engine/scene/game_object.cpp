/*
 * Creates objects, attaches their components, delivers messages by method name and searches the
 * current world's objects. The front of an object's component list is its transform, whose parent
 * link forms the hierarchy. Whether an object is active in that hierarchy is cached on it: a
 * change recomputes the cache down the subtree first and only then has the world sync the
 * lifecycle, and messages are sent only from an object the cache calls active.
 */
#include "engine/scene/game_object.h"

#include "engine/log/log.h"
#include "engine/loop/world.h"

namespace engine {

GameObject::GameObject() { Object::SetName("New Game Object"); }
// Popping from the back destroys the latest added component first, so the transform at the front
// goes last.
GameObject::~GameObject() {
    // Components go before the object; their handles see null from here on.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name) { return World::Current().CreateGameObject(std::move(name), Scene()); }
GameObject* GameObject::Create(std::string name, Scene scene) {
    return World::Current().CreateGameObject(std::move(name), scene);
}

// Returns the object with its default transform if none is given. The replacement does not pass
// through AddComponentInstance, so what that path would set is filled in by hand here.
GameObject* GameObject::CreateWithTransform(std::string name, std::unique_ptr<Transform> transform) {
    GameObject* go = Create(std::move(name));
    if (!transform) return go;
    // Swapped before anything can see the object: no parent, no children, no handles yet.
    Transform* plain = go->transform_;
    transform->gameObject_ = go;
    // Taking over the old creation order keeps the object's place in ordered lists.
    transform->sequence_ = plain->sequence_;
    transform->awakened_ = true;
    transform->Object::SetName(go->name());
    go->transform_ = transform.get();
    // This assignment destroys the old transform, so its sequence must have been read and
    // transform_ redirected before it.
    go->components_.front() = std::move(transform);
    return go;
}

Scene GameObject::scene() const { return Scene(sceneId_); }

// Each component holds its own copy of the name. The qualified call writes that copy directly,
// past the component's own SetName override.
void GameObject::SetName(std::string name) {
    Object::SetName(name);
    for (auto& c : components_) c->Object::SetName(name);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActiveInHierarchy();
    World::Current().SyncLifecycle(this);
}

// Reads the parent's cached flag, so a parent must be refreshed before its children, as the
// recursion does. With a parent switched off, a child whose own flag is true becomes inactive;
// switched on again, that child returns, while one whose own flag is false stays inactive.
void GameObject::RefreshActiveInHierarchy() {
    GameObject* p = parentObject();
    activeInHierarchy_ = activeSelf_ && (!p || p->activeInHierarchy_);
    for (std::size_t i = 0; i < transform_->childCount(); ++i)
        transform_->GetChild(i)->gameObject()->RefreshActiveInHierarchy();
}

GameObject* GameObject::parentObject() const {
    auto* p = transform_->parent();
    return p ? p->gameObject() : nullptr;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (type.kind != TypeKind::Component || !type.create) {
        Debug::LogError("AddComponent asking for invalid type " + type.fullName, this);
        return nullptr;
    }
    // Until the cast succeeds obj owns the new instance, so a failed cast destroys it on return.
    // The release and the new owner must stay together.
    auto obj = type.create();
    auto* c = dynamic_cast<Component*>(obj.get());
    if (!c) return nullptr;
    obj.release();
    return AddComponentInstance(std::unique_ptr<Component>(c));
}

// The owner and name are set before the world hears of the component, so they are there for
// whatever runs in OnComponentAdded. If the component is no longer alive afterwards, the caller
// gets null.
Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->Object::SetName(name());
    components_.push_back(std::move(component));
    World::Current().OnComponentAdded(c);
    return IsAlive(c) ? c : nullptr;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (auto& c : components_)
        if (c->GetType().IsSubclassOf(type) && IsAlive(c.get())) return c.get();
    return nullptr;
}

namespace {
// Returns whether some behaviour here has the method. Targets are gathered first because a handler
// may add or destroy components; the refs are then asked again one by one, and those gone are
// skipped. Disabled behaviours receive messages too, as enabled is not tested.
bool Deliver(const GameObject& g, std::string_view method, const std::any& arg) {
    bool handled = false;
    std::vector<Ref<MonoBehaviour>> targets;
    for (std::size_t i = 0; i < g.componentCount(); ++i)
        if (auto* m = dynamic_cast<MonoBehaviour*>(g.GetComponentAtIndex(i))) targets.emplace_back(m);
    for (auto& t : targets) {
        MonoBehaviour* m = t.get();
        if (!m) continue;
        if (auto* info = m->GetType().FindMethod(method)) {
            // Set before the call, so a receiver that throws still counts as one. A std::exception
            // is logged and the remaining targets are still called.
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
void NoReceiver(const GameObject& g, std::string_view method, SendMessageOptions options, bool handled) {
    if (!handled && options == SendMessageOptions::RequireReceiver)
        Debug::LogError(fmt::format("SendMessage {} has no receiver!", method), &g);
}
}  // namespace

// An inactive object returns before the receiver check, so nothing is logged even with
// RequireReceiver.
void GameObject::SendMessage(std::string_view method, const std::any& arg, SendMessageOptions options) const {
    if (!activeInHierarchy_) return;
    NoReceiver(*this, method, options, Deliver(*this, method, arg));
}

void GameObject::BroadcastMessage(std::string_view method, const std::any& arg,
                                  SendMessageOptions options) const {
    if (!activeInHierarchy_) return;
    bool handled = false;
    // One receiver anywhere in the visited subtree is enough to avoid the error; returning true
    // keeps the visit going.
    VisitSubtree(false, [&](const GameObject& g) {
        handled |= Deliver(g, method, arg);
        return true;
    });
    NoReceiver(*this, method, options, handled);
}

void GameObject::SendMessageUpwards(std::string_view method, const std::any& arg,
                                    SendMessageOptions options) const {
    if (!activeInHierarchy_) return;
    bool handled = false;
    // Only the starting object's flag is tested: it can be active only if its ancestors are.
    for (const GameObject* g = this; g; g = g->parentObject()) handled |= Deliver(*g, method, arg);
    NoReceiver(*this, method, options, handled);
}

// "Door" is looked for at any depth, "/Door" among roots only. A name with an inner slash starts
// at a root with or without the leading one: "/A/B/C" and "A/B/C" both look for "B/C" under a root
// "A".
GameObject* GameObject::Find(std::string_view nameOrPath) {
    auto& w = World::Current();
    if (nameOrPath.empty()) return nullptr;
    bool rooted = nameOrPath.front() == '/';
    if (rooted) nameOrPath.remove_prefix(1);
    auto slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        auto first = nameOrPath.substr(0, slash);
        auto rest = nameOrPath.substr(slash + 1);
        for (auto* r : w.AllRootObjects()) {
            // Roots may share a name, so a root without the rest of the path does not end the
            // search.
            if (r->name() != first || !r->activeInHierarchy()) continue;
            if (auto* t = r->transform()->Find(rest); t && t->gameObject()->activeInHierarchy())
                return t->gameObject();
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    for (auto* r : w.AllRootObjects()) {
        if (rooted) {
            if (r->name() == nameOrPath && r->activeInHierarchy()) return r;
            continue;
        }
        r->VisitSubtree(false, [&](const GameObject& g) {
            if (g.name() == nameOrPath) found = const_cast<GameObject*>(&g);
            return found == nullptr;
        });
        if (found) return found;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (auto* r : World::Current().AllRootObjects())
        r->VisitSubtree(false, [&](const GameObject& g) {
            if (g.CompareTag(tag)) out.push_back(const_cast<GameObject*>(&g));
            return true;
        });
    return out;
}

// Gives the first match in root order, at the cost of the full search.
GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine

ENGINE_REGISTER(engine::GameObject, engine::Object, "Engine.GameObject")
