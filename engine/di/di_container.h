#pragma once
// The injection container. A binding maps a contract type to how its object is obtained; a
// lookup asks this container, then its parents, and the nearest container holding a binding
// wins. What a class wants injected is declared once, in its type registration:
//
//   ENGINE_REGISTER(GameStarter, GameBehaviour, "Game.GameStarter",
//       t.Inject("_gameEventService", &GameStarter::_gameEventService))
//
// An injected member is a `std::shared_ptr<T>` (plain objects, interfaces), a `Ref<T>` (engine
// objects), or a `std::vector` of one of these (every match, this container first); a raw `T*` is
// for the length of a call, as a parameter of an injected method or constructor (docs/di.md).
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/object.h"
#include "engine/core/type_info.h"
#include "engine/di/injection_exception.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"

namespace engine {

class DiContainer;

// A component that builds its own container when it is injected (an object context).
class DiSubContext {
public:
    virtual ~DiSubContext() = default;
    // `initializeNow`: created at run time, so its entry points run inside the call.
    virtual void Construct(DiContainer& parent, bool initializeNow) = 0;
};

// Entry point called once the container that built the object has been set up.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// The full name of a type for messages: the registered name, else the C++ name with dots.
std::string DiTypeName(std::type_index type);

// An object a binding hands out, typed as the binding's source type until cast to a contract.
struct DiInstance {
    void* ptr = nullptr;
    std::shared_ptr<void> owner;       // keeps a plain object alive
    Object* object = nullptr;          // set for engine objects
    std::shared_ptr<ObjectLife> life;  // tells whether `object` still exists

    static DiInstance OfObject(void* ptr, Object* o) {
        return o ? DiInstance{ptr, nullptr, o, o->life()} : DiInstance{};
    }
};

// A value offered to the members of the object being built, taken by the first member whose
// contract it fits.
struct DiArg {
    std::any value;            // T* or std::shared_ptr<T>
    Object* object = nullptr;  // engine objects match any base they derive from
    bool used = false;

    template <class T>
    static DiArg Of(T* p) {
        DiArg a;
        if constexpr (std::is_base_of_v<Object, T>) a.object = p;
        a.value = p;
        return a;
    }
    template <class T>
    static DiArg Of(std::shared_ptr<T> p) {
        DiArg a;
        a.value = std::move(p);
        return a;
    }
    template <class T>
    static DiArg Of(const Ref<T>& p) {
        return Of(p.get());
    }
};

// The object being injected: the container it is injected from, the extra arguments, and the
// chain of objects under construction (for error messages).
class InjectContext {
public:
    InjectContext(DiContainer& container, std::type_index ownerType, const InjectContext* parent,
                  std::vector<DiArg>* args = nullptr, Object* injectee = nullptr)
        : container_(container),
          ownerType_(ownerType),
          parent_(parent),
          args_(args),
          injectee_(injectee) {}

    DiContainer& container() const { return container_; }
    std::type_index ownerType() const { return ownerType_; }
    const InjectContext* parent() const { return parent_; }
    Object* injectee() const { return injectee_; }
    std::vector<DiArg>* args() const { return args_; }
    // The types under construction, outermost first.
    std::vector<std::string> Graph() const;

    // Contract T from the extra arguments, else from the container; ptr is null when optional
    // and nothing is bound.
    template <class T>
    DiInstance Resolve(bool optional);
    template <class T>
    std::vector<DiInstance> ResolveAll();

    // Throws when arguments were offered that no member took.
    void CheckArgsUsed() const;

private:
    template <class T>
    bool TakeArg(DiInstance& out);

    DiContainer& container_;
    std::type_index ownerType_;
    const InjectContext* parent_;
    std::vector<DiArg>* args_;
    Object* injectee_;
};

namespace di {

struct Provider {
    std::string concreteName;
    std::type_index concreteType = typeid(void);
    bool creates = false;  // makes new objects: needs a scope, counts for the single check
    bool cached = false;
    std::function<DiInstance(InjectContext&)> construct;
    std::function<void(DiInstance&, InjectContext&)> inject;  // after the instance is cached
    std::vector<DiArg> args;
    std::optional<DiInstance> cache;
    int depth = 0;
};

using Cast = std::function<void*(void*)>;

enum class Scope { Unset, Transient, Cached, Single };

struct Statement {
    std::vector<std::type_index> contracts;
    std::vector<Cast> casts;  // per contract, from the source type
    std::shared_ptr<Provider> provider;
    std::string unsetSourceError;  // the reason the default source cannot be used
    Scope scope = Scope::Unset;
    bool nonLazy = false;
    std::vector<DiArg> args;
};

template <class C>
void* Up(void* p) {
    return static_cast<C*>(p);
}

// A new plain C through its injected constructor, else its default one.
template <class C>
std::shared_ptr<C> Construct(InjectContext& ctx) {
    const TypeInfo* type = TypeRegistry::Instance().Find(typeid(C));
    if (type && type->construct) return std::static_pointer_cast<C>(type->construct(ctx));
    if constexpr (std::is_default_constructible_v<C>) {
        return std::make_shared<C>();
    } else {
        throw InjectionException(fmt::format(
            "Type '{}' has no injected constructor and no default one", DiTypeName(typeid(C))));
    }
}

// Injects the registered members of a plain object: those of its dynamic type when that is
// registered, else those of C.
template <class C>
void InjectPlain(C* p, InjectContext& ctx);

// FromComponentInHierarchy: the first C found under the container's roots.
Component* FindInHierarchy(DiContainer& container, const std::function<bool(Component*)>& fits,
                           bool includeInactive, Object* skip);

}  // namespace di

template <class C>
class Binder;

class DiContainer {
public:
    explicit DiContainer(DiContainer* parent = nullptr);
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    DiContainer* parent() const { return parent_; }

    // --- binding ---
    template <class T>
    Binder<T> Bind() {
        auto& s = NewStatement();
        s.contracts.push_back(typeid(T));
        s.casts.push_back(&di::Up<T>);
        Binder<T> b(*this, s);
        b.SetDefaultSource();
        return b;
    }
    // Under every interface C declares (not C itself).
    template <class C>
    Binder<C> BindInterfacesTo() {
        return BindInterfaces<C>(false);
    }
    // Under every interface C declares and C itself.
    template <class C>
    Binder<C> BindInterfacesAndSelfTo() {
        return BindInterfaces<C>(true);
    }

    // --- lookup ---
    template <class T>
    std::shared_ptr<T> Resolve() {
        InjectContext ctx(*this, typeid(void), nullptr);
        return Shared<T>(ctx.Resolve<T>(false));
    }
    // Null when nothing is bound.
    template <class T>
    std::shared_ptr<T> TryResolve() {
        InjectContext ctx(*this, typeid(void), nullptr);
        return Shared<T>(ctx.Resolve<T>(true));
    }
    // Every match, this container first, then its ancestors, each in binding order.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        InjectContext ctx(*this, typeid(void), nullptr);
        std::vector<std::shared_ptr<T>> out;
        for (auto& i : ctx.ResolveAll<T>()) out.push_back(Shared<T>(i));
        return out;
    }
    bool HasBinding(std::type_index contract) const;  // this container only

    // --- creating and injecting ---
    // A new plain T: constructor, fields, methods.
    template <class T, class... A>
    std::shared_ptr<T> Instantiate(A&&... args) {
        static_assert(!std::is_base_of_v<Component, T>,
                      "components are added to objects, not instantiated");
        if constexpr (std::is_abstract_v<T>) {
            throw InjectionException(
                fmt::format("Expected type '{}' to be non-abstract", DiTypeName(typeid(T))));
        } else {
            std::vector<DiArg> extra{DiArg::Of(std::forward<A>(args))...};
            FlushBindings();
            InjectContext ctx(*this, typeid(T), nullptr, &extra);
            std::shared_ptr<T> made = di::Construct<T>(ctx);
            di::InjectPlain(made.get(), ctx);
            ctx.CheckArgsUsed();
            return made;
        }
    }

    // Fills the injected members of an existing plain object, on every call.
    template <class T, class... A>
    void Inject(T& obj, A&&... args) {
        std::vector<DiArg> extra{DiArg::Of(std::forward<A>(args))...};
        FlushBindings();
        if constexpr (std::is_base_of_v<Object, T>) {
            InjectObject(&obj, nullptr, &extra);
        } else {
            InjectContext ctx(*this, typeid(T), nullptr, &extra);
            di::InjectPlain(&obj, ctx);
            ctx.CheckArgsUsed();
        }
    }

    // Injects every component of the object and below: child subtrees first, then the object's
    // own components. An object context below is injected alone and builds its own container.
    void InjectSceneObject(SceneObject* go);

    // A copy of the template whose components are injected before any of them wakes.
    SceneObject* InstantiateTemplate(SceneObject* original, Transform* parent = nullptr);
    template <class T>
    T* InstantiateTemplateForComponent(SceneObject* original, Transform* parent = nullptr) {
        SceneObject* copy = InstantiateTemplate(original, parent);
        auto found = copy->GetComponentsInChildren<T>(true);
        if (found.empty())
            throw InjectionException(
                fmt::format("Expected to find component with type '{}' on the copy of '{}'",
                            DiTypeName(typeid(T)), original->name()));
        if (found.size() > 1)
            throw InjectionException(
                fmt::format("Found multiple component with type '{}' on the copy of '{}'",
                            DiTypeName(typeid(T)), original->name()));
        return found.front();
    }
    // The engine adds the component first (an active object wakes it), then it is injected.
    template <class T>
    T* InstantiateComponent(SceneObject* go) {
        T* c = go->AddComponent<T>();
        Inject(*c);
        return c;
    }
    template <class T>
    T* InstantiateComponentOnNewSceneObject(std::string name = TypeOf<T>().name) {
        return InstantiateComponent<T>(SceneObject::Create(std::move(name)));
    }

    // --- building ---
    // Finalizes the bindings, creates the entry points and the eager bindings, then injects
    // whatever is still queued.
    void ResolveRoots();
    // IInitializable::Initialize of this container's entry points, in binding order, once.
    void Initialize();
    // IDisposable::Dispose of this container's disposables, in reverse binding order, once.
    void Dispose();

    // Components to inject at ResolveRoots (or earlier, when an instance binding hands one out).
    void QueueForInjection(std::vector<Component*> components);
    // The roots FromComponentInHierarchy searches; by default the active scene's.
    void SetHierarchyRoots(std::function<std::vector<SceneObject*>()> roots) {
        roots_ = std::move(roots);
    }
    std::vector<SceneObject*> HierarchyRoots() const;

    // --- used by bindings and codecs ---
    DiInstance ResolveType(std::type_index contract, InjectContext& ctx, bool optional);
    std::vector<DiInstance> ResolveAllType(std::type_index contract, InjectContext& ctx);
    // Fills an engine object's injected members (an object context builds its container instead).
    void InjectObject(Object* obj, const InjectContext* parent = nullptr,
                      std::vector<DiArg>* args = nullptr);
    void FlushBindings();

private:
    template <class>
    friend class Binder;
    struct Binding {
        std::type_index contract;
        std::shared_ptr<di::Provider> provider;
        di::Cast cast;
    };

    template <class C>
    Binder<C> BindInterfaces(bool self) {
        auto& s = NewStatement();
        const TypeInfo* type = TypeRegistry::Instance().Find(typeid(C));
        if (type)
            for (auto& i : type->interfaces) {
                s.contracts.push_back(i.type);
                s.casts.push_back(i.cast);
            }
        if (self) {
            s.contracts.push_back(typeid(C));
            s.casts.push_back(&di::Up<C>);
        } else if (s.contracts.empty()) {
            WarnNoInterfaces(DiTypeName(typeid(C)));
        }
        Binder<C> b(*this, s);
        b.SetDefaultSource();
        return b;
    }
    void WarnNoInterfaces(const std::string& type);

    template <class T>
    static std::shared_ptr<T> Shared(const DiInstance& i) {
        return InjectCodec<std::shared_ptr<T>>::Make(i);
    }

    di::Statement& NewStatement();
    void Finalize(di::Statement& s);
    DiInstance Provide(const Binding& b, InjectContext& ctx);
    void InjectQueued(Object* obj);
    std::vector<DiInstance> LocalAll(std::type_index contract);
    [[noreturn]] void ThrowUnresolved(std::type_index contract, const InjectContext& ctx) const;

    DiContainer* parent_;
    std::vector<std::unique_ptr<di::Statement>>
        statements_;  // kept: binders may outlive finalizing
    std::vector<di::Statement*> pending_;
    std::map<std::type_index, std::vector<Binding>> bindings_;
    std::vector<Binding> nonLazy_;                    // one binding per eager statement
    std::map<std::type_index, std::string> singles_;  // concrete types bound AsSingle
    std::map<std::type_index, int> creations_;        // creating statements per concrete type
    // Queued components in collection order, and which of them still wait.
    std::vector<std::pair<std::shared_ptr<ObjectLife>, Object*>> queue_;
    std::unordered_set<const Object*> waiting_;
    std::function<std::vector<SceneObject*>()> roots_;
    std::vector<IInitializable*> initializables_;
    std::vector<std::pair<DiInstance, IDisposable*>> disposables_;
    bool rootsResolved_ = false;
    bool resolvingRoots_ = false;
    bool initialized_ = false;
    bool disposed_ = false;
};

// The fluent form of one binding statement; C is the type its source produces.
template <class C>
class Binder {
public:
    Binder(DiContainer& container, di::Statement& statement)
        : container_(container), s_(statement) {}

    // The contracts resolve to a D (a new one unless another source follows).
    template <class D>
    Binder<D> To() {
        static_assert(std::is_base_of_v<C, D>, "To<D>: D must derive from the contract");
        for (auto& cast : s_.casts)
            cast = [f = cast](void* p) { return f(static_cast<C*>(static_cast<D*>(p))); };
        Binder<D> b(container_, s_);
        b.SetDefaultSource();
        return b;
    }

    Binder& FromNew() {
        SetDefaultSource();
        if (!s_.unsetSourceError.empty()) throw InjectionException(s_.unsetSourceError);
        return *this;
    }

    template <class X>
    requires std::is_convertible_v<X*, C*> Binder& FromInstance(X* instance) {
        Set(Lookup(DiTypeName(typeid(X)), [p = static_cast<C*>(instance)](InjectContext&) {
            if constexpr (std::is_base_of_v<Object, X>)
                return DiInstance::OfObject(p, static_cast<X*>(p));
            else
                return DiInstance{p, nullptr, nullptr, nullptr};
        }));
        return *this;
    }
    template <class X>
    requires std::is_convertible_v<X*, C*> Binder& FromInstance(const Ref<X>& instance) {
        return FromInstance(instance.get());
    }
    template <class X>
    requires std::is_convertible_v<X*, C*> Binder& FromInstance(std::shared_ptr<X> instance) {
        Set(Lookup(DiTypeName(typeid(X)),
                   [p = std::shared_ptr<C>(std::move(instance))](InjectContext&) {
                       return DiInstance{p.get(), p, nullptr, nullptr};
                   }));
        return *this;
    }

    // The first component that is a C under the roots of the context owning the container:
    // depth first, root first, inactive objects included unless asked otherwise.
    Binder& FromComponentInHierarchy(bool includeInactive = true) {
        auto p = std::make_shared<di::Provider>();
        p->concreteName = DiTypeName(typeid(C));
        p->creates = true;
        p->construct = [includeInactive](InjectContext& ctx) {
            Component* hit = di::FindInHierarchy(
                ctx.container(), [](Component* c) { return dynamic_cast<C*>(c) != nullptr; },
                includeInactive, ctx.injectee());
            if (!hit)
                throw InjectionException(
                    fmt::format("Could not find any component with type '{}' through "
                                "FromComponentInHierarchy binding",
                                DiTypeName(typeid(C))));
            return DiInstance::OfObject(dynamic_cast<C*>(hit), hit);
        };
        Set(std::move(p));
        return *this;
    }

    // A new object holding a new C; the object stays held back until C is injected, so its
    // Awake sees the injected fields.
    Binder& FromNewComponentOnNewSceneObject() {
        static_assert(std::is_base_of_v<Component, C> && !std::is_abstract_v<C>,
                      "FromNewComponentOnNewSceneObject needs a concrete component type");
        auto p = NewProvider();
        p->construct = [](InjectContext&) {
            SceneObject* go = SceneObject::Create(TypeOf<C>().name);
            go->SetActive(false);
            C* c = go->template AddComponent<C>();
            return DiInstance::OfObject(c, c);
        };
        p->inject = [](DiInstance& i, InjectContext& ctx) {
            ctx.container().InjectObject(i.object, &ctx, ctx.args());
            static_cast<C*>(i.ptr)->sceneObject()->SetActive(true);
        };
        Set(std::move(p));
        return *this;
    }

    // A new C made by `make` from the container, then injected as one made with new.
    Binder& FromMethod(std::function<std::shared_ptr<C>(DiContainer&)> make) {
        static_assert(!std::is_base_of_v<Component, C>, "FromMethod makes plain objects");
        auto p = NewProvider();
        p->construct = [make = std::move(make)](InjectContext& ctx) {
            std::shared_ptr<C> made = make(ctx.container());
            if (!made)
                throw InjectionException(
                    fmt::format("The method bound for '{}' made nothing", DiTypeName(typeid(C))));
            return DiInstance{made.get(), made, nullptr, nullptr};
        };
        p->inject = [](DiInstance& i, InjectContext& ctx) {
            di::InjectPlain(static_cast<C*>(i.ptr), ctx);
        };
        Set(std::move(p));
        return *this;
    }

    // Another lookup of C: shares whatever C's own binding hands out.
    Binder& FromResolve() {
        Set(Lookup(DiTypeName(typeid(C)),
                   [](InjectContext& ctx) { return ctx.Resolve<C>(false); }));
        return *this;
    }

    Binder& AsSingle() { return SetScope(di::Scope::Single); }
    Binder& AsCached() { return SetScope(di::Scope::Cached); }
    Binder& AsTransient() { return SetScope(di::Scope::Transient); }
    Binder& NonLazy() {
        s_.nonLazy = true;
        return *this;
    }
    template <class... A>
    Binder& WithArguments(A&&... args) {
        (s_.args.push_back(DiArg::Of(std::forward<A>(args))), ...);
        return *this;
    }

private:
    template <class>
    friend class Binder;
    friend class DiContainer;

    void SetDefaultSource() {
        if constexpr (std::is_abstract_v<C>) {
            s_.unsetSourceError = fmt::format("Expected non-abstract type for given binding '{}'",
                                              DiTypeName(typeid(C)));
            s_.provider.reset();
        } else if constexpr (std::is_base_of_v<Component, C>) {
            s_.unsetSourceError = fmt::format(
                "Expected a source for component type '{}': components are not made with new",
                DiTypeName(typeid(C)));
            s_.provider.reset();
        } else {
            auto p = NewProvider();
            p->construct = [](InjectContext& ctx) {
                std::shared_ptr<C> made = di::Construct<C>(ctx);
                return DiInstance{made.get(), made, nullptr, nullptr};
            };
            p->inject = [](DiInstance& i, InjectContext& ctx) {
                di::InjectPlain(static_cast<C*>(i.ptr), ctx);
            };
            s_.provider = std::move(p);
            s_.unsetSourceError.clear();
        }
    }

    static std::shared_ptr<di::Provider> NewProvider() {
        auto p = std::make_shared<di::Provider>();
        p->concreteName = DiTypeName(typeid(C));
        p->concreteType = typeid(C);
        p->creates = true;
        return p;
    }
    static std::shared_ptr<di::Provider> Lookup(std::string name,
                                                std::function<DiInstance(InjectContext&)> fn) {
        auto p = std::make_shared<di::Provider>();
        p->concreteName = std::move(name);
        p->construct = std::move(fn);
        return p;
    }
    void Set(std::shared_ptr<di::Provider> p) {
        s_.provider = std::move(p);
        s_.unsetSourceError.clear();
    }
    Binder& SetScope(di::Scope scope) {
        s_.scope = scope;
        return *this;
    }

    DiContainer& container_;
    di::Statement& s_;
};

// --- handle forms of injected members ---------------------------------------------------------

template <class T>
bool InjectContext::TakeArg(DiInstance& out) {
    if (!args_) return false;
    for (auto& a : *args_) {
        if (a.used) continue;
        if (a.object) {
            if (auto* p = dynamic_cast<T*>(a.object)) {
                a.used = true;
                out = DiInstance::OfObject(p, a.object);
                return true;
            }
        } else if (auto* p = std::any_cast<T*>(&a.value)) {
            a.used = true;
            out = DiInstance{*p, nullptr, nullptr, nullptr};
            return true;
        } else if (auto* sp = std::any_cast<std::shared_ptr<T>>(&a.value)) {
            a.used = true;
            out = DiInstance{sp->get(), *sp, nullptr, nullptr};
            return true;
        }
    }
    return false;
}

template <class T>
DiInstance InjectContext::Resolve(bool optional) {
    DiInstance out;
    if (TakeArg<T>(out)) return out;
    return container_.ResolveType(typeid(T), *this, optional);
}

template <class T>
std::vector<DiInstance> InjectContext::ResolveAll() {
    return container_.ResolveAllType(typeid(T), *this);
}

namespace di {
template <class C>
void InjectPlain(C* p, InjectContext& ctx) {
    const TypeInfo* type = nullptr;
    void* self = p;
    if constexpr (std::is_polymorphic_v<C>)
        if ((type = TypeRegistry::Instance().Find(typeid(*p)))) self = dynamic_cast<void*>(p);
    if (!type) type = TypeRegistry::Instance().Find(typeid(C));
    if (!type) return;
    for (auto& m : type->injects)
        if (!m.isMethod) m.inject(self, ctx);
    for (auto& m : type->injects)
        if (m.isMethod) m.inject(self, ctx);
}
}  // namespace di

template <class T>
struct InjectCodec<T*> {
    static void Inject(T*& out, InjectContext& ctx, bool optional) {
        auto i = ctx.Resolve<T>(optional);
        if (i.ptr || !optional) out = static_cast<T*>(i.ptr);
    }
    static T* Get(InjectContext& ctx) { return static_cast<T*>(ctx.Resolve<T>(false).ptr); }
};

template <class T>
struct InjectCodec<std::shared_ptr<T>> {
    static std::shared_ptr<T> Make(const DiInstance& i) {
        if (!i.ptr) return nullptr;
        if (i.owner) return std::shared_ptr<T>(i.owner, static_cast<T*>(i.ptr));
        if (i.life) return std::shared_ptr<T>(i.life, static_cast<T*>(i.ptr));
        return std::shared_ptr<T>(std::shared_ptr<void>(), static_cast<T*>(i.ptr));
    }
    static void Inject(std::shared_ptr<T>& out, InjectContext& ctx, bool optional) {
        auto i = ctx.Resolve<T>(optional);
        if (i.ptr || !optional) out = Make(i);
    }
    static std::shared_ptr<T> Get(InjectContext& ctx) { return Make(ctx.Resolve<T>(false)); }
};

template <class T>
struct InjectCodec<Ref<T>> {
    static void Inject(Ref<T>& out, InjectContext& ctx, bool optional) {
        auto i = ctx.Resolve<T>(optional);
        if (i.ptr || !optional) out = Ref<T>(static_cast<T*>(i.ptr));
    }
    static Ref<T> Get(InjectContext& ctx) {
        return Ref<T>(static_cast<T*>(ctx.Resolve<T>(false).ptr));
    }
};

template <class E>
struct InjectCodec<std::vector<E>> {
    static std::vector<E> Get(InjectContext& ctx) {
        std::vector<E> out;
        using T = typename Element<E>::type;
        for (auto& i : ctx.ResolveAll<T>()) out.push_back(Element<E>::Make(i));
        return out;
    }
    static void Inject(std::vector<E>& out, InjectContext& ctx, bool) { out = Get(ctx); }

private:
    template <class X>
    struct Element;
    template <class X>
    struct Element<X*> {
        using type = X;
        static X* Make(const DiInstance& i) { return static_cast<X*>(i.ptr); }
    };
    template <class X>
    struct Element<std::shared_ptr<X>> {
        using type = X;
        static std::shared_ptr<X> Make(const DiInstance& i) {
            return InjectCodec<std::shared_ptr<X>>::Make(i);
        }
    };
    template <class X>
    struct Element<Ref<X>> {
        using type = X;
        static Ref<X> Make(const DiInstance& i) { return Ref<X>(static_cast<X*>(i.ptr)); }
    };
};

}  // namespace engine
