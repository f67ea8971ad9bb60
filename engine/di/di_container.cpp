/*
 * Turns binding statements into providers, and providers into objects. A statement stays pending
 * until the next binding or lookup flushes it through Finalize, which checks it and files one
 * entry per contract. Lookups climb from a container to its parents, and Provide makes, caches,
 * injects and casts the instance. Engine objects are filled by InjectObject, on request or from
 * the queue. ResolveRoots must run before Initialize and Dispose, because it fills the lists they
 * work through.
 */
#include "engine/di/di_container.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "engine/content/instantiate.h"
#include "engine/content/object_builder.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"

namespace engine {

namespace {

// Wraps the exception being handled with `message` (what() carries both texts).
[[noreturn]] void Rethrow(const std::string& message) {
    // Call this only from inside a catch block: a bare throw with no exception in flight ends the
    // program. The original stays nested in the new exception.
    try {
        throw;
    } catch (const std::exception& e) {
        std::throw_with_nested(InjectionException(message + "\n" + e.what()));
    }
}

std::string GraphText(const InjectContext& ctx) {
    std::string out;
    for (auto& line : ctx.Graph()) out += "\n" + line;
    return out;
}

// A direct lookup has void as its owner type and adds no text.
std::string OwnerText(const InjectContext& ctx) {
    if (ctx.ownerType() == typeid(void)) return "";
    return fmt::format(" while building object with type '{}'. Object graph:{}",
                       DiTypeName(ctx.ownerType()), GraphText(ctx));
}

}  // namespace

std::string DiTypeName(std::type_index type) {
    if (const TypeInfo* t = TypeRegistry::Instance().Find(type)) return t->fullName;
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. The holder
    // must outlive cpp, which only views the text.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string_view cpp = status == 0 && demangled ? demangled.get() : type.name();
    std::string name;
    for (std::size_t i = 0; i < cpp.size(); ++i) {
        // Both colons become one dot, the extra increment skipping the second: game::ui::Menu
        // gives game.ui.Menu.
        if (cpp.compare(i, 2, "::") == 0) {
            name += '.';
            ++i;
        } else {
            name += cpp[i];
        }
    }
    return name;
}

std::vector<std::string> InjectContext::Graph() const {
    std::vector<std::string> out;
    // The chain runs from the innermost object outward, so the list is reversed afterwards. Plain
    // lookups, with void as owner, are left out.
    for (const InjectContext* c = this; c; c = c->parent_)
        if (c->ownerType_ != typeid(void)) out.push_back(DiTypeName(c->ownerType_));
    std::reverse(out.begin(), out.end());
    return out;
}

void InjectContext::CheckArgsUsed() const {
    if (!args_) return;
    for (auto& a : *args_)
        if (!a.used)
            throw InjectionException(
                fmt::format("Passed unnecessary parameters when injecting into type '{}'",
                            DiTypeName(ownerType_)));
}

// --- container -------------------------------------------------------------------------------

DiContainer::DiContainer(DiContainer* parent) : parent_(parent) {
    // Each container binds itself, so a request for DiContainer is answered by the nearest one and
    // never climbs to the parent.
    Bind<DiContainer>().FromInstance(this);
}

DiContainer::~DiContainer() = default;

// Starting a statement finalizes the one before it, so a mistake in a binding surfaces at the next
// binding or lookup. Statements are held by pointer, which keeps the returned reference valid as
// the list grows.
di::Statement& DiContainer::NewStatement() {
    FlushBindings();
    statements_.push_back(std::make_unique<di::Statement>());
    pending_.push_back(statements_.back().get());
    return *pending_.back();
}

void DiContainer::FlushBindings() {
    // Finalizing may not bind again, but take the list first all the same.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto* s : pending) Finalize(*s);
}

void DiContainer::Finalize(di::Statement& s) {
    try {
        // The provider is empty when the type is abstract or a component and no explicit source
        // was chosen.
        if (!s.provider) throw InjectionException(s.unsetSourceError);
        auto& p = *s.provider;
        // Sources that hand out something existing, such as FromInstance, may leave the scope
        // unset.
        if (p.creates && s.scope == di::Scope::Unset)
            throw InjectionException("Scope must be set for the previous binding!");
        p.cached = s.scope == di::Scope::Single || s.scope == di::Scope::Cached;
        p.args = std::move(s.args);
        // FromComponentInHierarchy leaves concreteType void: it needs a scope but takes no part in
        // the AsSingle count.
        if (p.creates && p.concreteType != typeid(void)) {
            std::string name = DiTypeName(p.concreteType);
            // AsSingle must be the sole creating statement for its type in this container,
            // whichever comes first. AsCached then AsSingle fails on a creation count of 1; the
            // reverse order fails on the entry in singles_.
            if (s.scope == di::Scope::Single) {
                if (singles_.count(p.concreteType))
                    throw InjectionException(fmt::format(
                        "Attempted to use AsSingle multiple times for type '{}'", name));
                if (creations_[p.concreteType] > 0)
                    throw InjectionException(fmt::format(
                        "Found multiple creation bindings for type '{}' in addition to AsSingle",
                        name));
                singles_.emplace(p.concreteType, name);
            } else if (singles_.count(p.concreteType)) {
                throw InjectionException(fmt::format(
                    "Found multiple creation bindings for type '{}' in addition to AsSingle",
                    name));
            }
            creations_[p.concreteType]++;
        }
    } catch (const InjectionException&) {
        std::string contract = s.contracts.empty() ? "" : DiTypeName(s.contracts.front());
        Rethrow(
            fmt::format("Error while finalizing previous binding! Contract type '{}'", contract));
    }
    // All contracts share one provider, so a cached object bound under two interfaces and itself
    // gets three entries but is made once. Each entry keeps its own cast.
    for (std::size_t i = 0; i < s.contracts.size(); ++i)
        bindings_[s.contracts[i]].push_back({s.contracts[i], s.provider, s.casts[i]});
    if (s.nonLazy && !s.contracts.empty())
        nonLazy_.push_back({s.contracts[0], s.provider, s.casts[0]});
}

bool DiContainer::HasBinding(std::type_index contract) const {
    // Being const, this cannot flush, so it also looks through the statements still pending.
    if (std::any_of(pending_.begin(), pending_.end(), [&](auto& s) {
            return std::find(s->contracts.begin(), s->contracts.end(), contract) !=
                   s->contracts.end();
        }))
        return true;
    auto it = bindings_.find(contract);
    return it != bindings_.end() && !it->second.empty();
}

DiInstance DiContainer::ResolveType(std::type_index contract, InjectContext& ctx, bool optional) {
    for (DiContainer* c = this; c; c = c->parent_) {
        c->FlushBindings();
        auto it = c->bindings_.find(contract);
        if (it == c->bindings_.end() || it->second.empty()) continue;
        // Two bindings in the nearest container are an error even if a parent holds exactly one.
        if (it->second.size() > 1)
            throw InjectionException(
                fmt::format("Found multiple matches when only one was expected for type '{}'{}",
                            DiTypeName(contract), OwnerText(ctx)));
        // The container holding the binding provides the object, so its dependencies are looked up
        // from there upward and do not see bindings of the child that asked.
        return c->Provide(it->second.front(), ctx);
    }
    if (optional) return {};
    ThrowUnresolved(contract, ctx);
}

void DiContainer::ThrowUnresolved(std::type_index contract, const InjectContext& ctx) const {
    if (ctx.ownerType() == typeid(void))
        throw InjectionException(fmt::format("Unable to resolve '{}'.", DiTypeName(contract)));
    throw InjectionException(
        fmt::format("Unable to resolve '{}'{}", DiTypeName(contract), OwnerText(ctx)));
}

std::vector<DiInstance> DiContainer::ResolveAllType(std::type_index contract, InjectContext& ctx) {
    std::vector<DiInstance> out;
    for (DiContainer* c = this; c; c = c->parent_) {
        c->FlushBindings();
        auto it = c->bindings_.find(contract);
        if (it == c->bindings_.end()) continue;
        auto list = it->second;  // creating may bind nothing, but lookups may reach here again
        for (auto& b : list)
            if (auto i = c->Provide(b, ctx); i.ptr) out.push_back(std::move(i));
    }
    return out;
}

// Stays in this container, so a parent's entry points are not collected again by its children. It
// does not flush; ResolveRoots does that beforehand.
std::vector<DiInstance> DiContainer::LocalAll(std::type_index contract) {
    std::vector<DiInstance> out;
    auto it = bindings_.find(contract);
    if (it == bindings_.end()) return out;
    auto list = it->second;
    for (auto& b : list) {
        InjectContext ctx(*this, typeid(void), nullptr);
        if (auto i = Provide(b, ctx); i.ptr) out.push_back(std::move(i));
    }
    return out;
}

DiInstance DiContainer::Provide(const Binding& b, InjectContext& ctx) {
    auto& p = *b.provider;
    DiInstance inst;
    if (p.cached && p.cache) {
        inst = *p.cache;
    } else {
        // A depth above zero means this provider is already at work further up the call stack. A
        // cached one has no object to share yet, so it fails at once. An uncached one that needs
        // itself enters at depth 0 and 1, then throws at 2.
        if (p.depth > 0) {
            if (p.cached)
                throw InjectionException(
                    fmt::format("Found circular dependency when creating type '{}'{}",
                                p.concreteName, OwnerText(ctx)));
            if (p.depth >= 2) throw InjectionException("Circular dependency detected!");
        }
        // The destructor lowers the count on exceptions too, so a failed creation is not later
        // mistaken for a cycle.
        struct Depth {
            int& d;
            explicit Depth(int& v) : d(v) { ++d; }
            ~Depth() { --d; }
        } depth(p.depth);
        // Works on a copy, because taking an argument marks it used; a transient binding must
        // offer its arguments afresh for each object.
        std::vector<DiArg> args = p.args;
        // A look-up is no object of its own: what it resolves belongs to the asking object.
        InjectContext inner(*this, p.creates ? p.concreteType : ctx.ownerType(),
                            p.creates ? &ctx : ctx.parent(), &args, ctx.injectee());
        inst = p.construct(inner);
        // Cached before its members are filled, so a member cycle gets this same object.
        if (p.cached) p.cache = inst;
        if (p.inject) p.inject(inst, inner);
        inner.CheckArgsUsed();
    }
    // An engine object that has been destroyed counts as no instance.
    if (inst.life && !inst.life->object) return {};
    // An existing component still waiting in the queue is filled first, so whoever receives it
    // sees its injected members.
    if (inst.object && !p.creates) InjectQueued(inst.object);
    if (!inst.ptr) return {};
    // The cached pointer stays in the source type, from which every contract's cast starts; only
    // the outgoing copy is cast.
    DiInstance out = inst;
    out.ptr = b.cast(inst.ptr);
    return out;
}

// --- injecting -------------------------------------------------------------------------------

void DiContainer::InjectObject(Object* obj, const InjectContext* parent, std::vector<DiArg>* args) {
    if (!IsAlive(obj)) return;
    // Removed before injecting, so a cycle leading back to this object does not start it again
    // through InjectQueued.
    waiting_.erase(obj);
    if (auto* sub = dynamic_cast<DiSubContext*>(obj)) {
        // Found while a context starts up: its entry points wait for its Start.
        sub->Construct(*this, !resolvingRoots_);
        return;
    }
    const TypeInfo& type = obj->GetType();
    // With arguments offered, it carries on even when nothing is declared, so that CheckArgsUsed
    // can report them.
    if (type.injects.empty() && !args) return;
    InjectContext ctx(*this, typeid(*obj), parent, args, obj);
    void* self = type.fromObject ? type.fromObject(obj) : obj;
    // Fields go before methods, so an injected method can already use the injected fields.
    for (auto& m : type.injects)
        if (!m.isMethod) m.inject(self, ctx);
    for (auto& m : type.injects)
        if (m.isMethod) m.inject(self, ctx);
    ctx.CheckArgsUsed();
}

void DiContainer::InjectSceneObject(SceneObject* go) {
    if (!IsAlive(go)) return;
    // Components and children are listed before anything is injected, since injected methods may
    // change the object during the walk.
    std::vector<Component*> own;
    for (std::size_t i = 0; i < go->componentCount(); ++i)
        own.push_back(go->GetComponentAtIndex(i));
    for (auto* c : own)
        if (dynamic_cast<DiSubContext*>(c)) {
            InjectObject(c);
            return;
        }
    std::vector<Ref<SceneObject>> children;
    for (std::size_t i = 0; i < go->transform()->childCount(); ++i)
        children.emplace_back(go->transform()->GetChild(i)->sceneObject());
    for (auto& child : children) InjectSceneObject(child.get());
    for (auto* c : own) InjectObject(c);
}

SceneObject* DiContainer::InstantiateTemplate(SceneObject* original, Transform* parent) {
    // A faulty pending binding throws here, before any copy exists.
    FlushBindings();
    // The copy wakes only when this scope ends, after every component was injected.
    ConstructionScope held;
    SceneObject* copy = ::engine::Instantiate(original, parent);
    InjectSceneObject(copy);
    return copy;
}

void DiContainer::QueueForInjection(std::vector<Component*> components) {
    // The set drops duplicates while the queue keeps the order. The life handle is stored
    // alongside so a destroyed object can be recognised without touching its pointer.
    for (auto* c : components)
        if (IsAlive(c) && waiting_.insert(c).second) queue_.emplace_back(c->life(), c);
}

void DiContainer::InjectQueued(Object* obj) {
    if (waiting_.count(obj)) InjectObject(obj);
}

std::vector<SceneObject*> DiContainer::HierarchyRoots() const {
    if (roots_) return roots_();
    return World::Current().activeScene().GetRootSceneObjects();
}

void DiContainer::WarnNoInterfaces(const std::string& type) {
    Debug::LogWarning(
        fmt::format("No interfaces found on type '{}' while using BindInterfacesTo", type));
}

// --- building --------------------------------------------------------------------------------

void DiContainer::ResolveRoots() {
    if (rootsResolved_) return;
    resolvingRoots_ = true;
    // Clears the flag on exceptions as well; otherwise object contexts injected later would keep
    // putting off their entry points.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{resolvingRoots_};
    FlushBindings();
    // Entry points and disposables are made first, in binding order, then the eager bindings.
    for (auto& i : LocalAll(typeid(IInitializable)))
        initializables_.push_back(static_cast<IInitializable*>(i.ptr));
    // The instance is kept beside the interface pointer: it holds shared ownership where there is
    // any, and lets Dispose notice a destroyed engine object.
    for (auto& i : LocalAll(typeid(IDisposable)))
        disposables_.emplace_back(i, static_cast<IDisposable*>(i.ptr));
    auto eager = nonLazy_;
    // A cached binding already made as an entry point is found in its cache here and not built
    // twice.
    for (auto& b : eager) {
        InjectContext ctx(*this, typeid(void), nullptr);
        Provide(b, ctx);
    }
    // Injecting may inject later entries early (instance bindings) or queue nothing new.
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        // The entry is copied and the loop goes by index, so the queue may grow during injection.
        // Objects injected early are no longer in waiting_ and are passed over.
        auto [life, obj] = queue_[i];
        if (life->object && waiting_.count(obj)) InjectObject(obj);
    }
    queue_.clear();
    waiting_.clear();
    rootsResolved_ = true;
}

void DiContainer::Initialize() {
    if (initialized_) return;
    // Set before the loop, so a nested call does nothing. An exception stops the remaining entry
    // points, and a later call does not resume them.
    initialized_ = true;
    for (auto* i : initializables_) {
        try {
            i->Initialize();
        } catch (const std::exception&) {
            Rethrow(fmt::format("Error occurred while initializing IInitializable with type '{}'",
                                DiTypeName(typeid(*i))));
        }
    }
}

void DiContainer::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    // Going backwards lets objects bound later release what they use from earlier ones. Unlike in
    // Initialize, an exception is logged and the rest are still disposed.
    for (auto it = disposables_.rbegin(); it != disposables_.rend(); ++it) {
        if (it->first.life && !it->first.life->object) continue;
        try {
            it->second->Dispose();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

// Returns null when nothing fits. The skipped object is the one being injected, so a component
// asking for its own type does not find itself.
Component* di::FindInHierarchy(DiContainer& container, const std::function<bool(Component*)>& fits,
                               bool includeInactive, Object* skip) {
    Component* found = nullptr;
    for (SceneObject* root : container.HierarchyRoots()) {
        if (!IsAlive(root)) continue;
        root->VisitSubtree(includeInactive, [&](const SceneObject& g) {
            for (std::size_t i = 0; i < g.componentCount() && !found; ++i) {
                Component* c = g.GetComponentAtIndex(i);
                if (c != skip && IsAlive(c) && fits(c)) found = c;
            }
            // Once a match is set, neither the component loop nor the remaining roots are
            // searched, so the first in visiting order wins.
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

}  // namespace engine
