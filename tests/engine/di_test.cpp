/*
 * Exercises the dependency container, first by itself and then through scene, project and object
 * contexts. The test classes append a line to one global trace when they are installed, injected,
 * woken, started or disposed, and many tests compare the whole trace, so the order of calls is
 * itself the result. The registrations below the classes tell the container which constructor,
 * fields, methods and interfaces to use, while unregistered types such as Clock are simply default
 * constructed. Trace and counters are global, so the fixture resets them before each test.
 */
#include <gmock/gmock.h>

#include "engine/di/context.h"
#include "tests/kit/world_test.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace ditest {

// Shared by all classes below. A test that cares only about a later phase clears it again first,
// since ElementsAre compares the full contents.
std::vector<std::string> trace;

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() = 0;
};

// Counts its constructions, which lets a test tell a shared clock from a fresh one without holding
// pointers. It is deliberately absent from the registrations, so error texts show it as
// 'ditest.Clock'.
struct Clock {
    Clock() { ++made; }
    static inline int made = 0;
};

// Asks for a clock twice, by constructor and by field, so one object shows both kinds of injection
// and whether they received the same instance.
class Greeter : public IGreeter {
    ENGINE_STRUCT(Greeter)
public:
    explicit Greeter(std::shared_ptr<Clock> c) : clock(std::move(c)) { ++made; }
    std::string Greet() override { return "hello"; }
    void Init() {
        // With Clock bound as single both pointers match and the line ends in "same"; with a
        // transient Clock they differ and it ends in "other". Were Init called before the fields
        // were filled, _clock would still be null and the line would say "other" too.
        trace.push_back(std::string("greeter init, clock ") + (_clock == clock ? "same" : "other"));
    }

    std::shared_ptr<Clock> clock;
    std::shared_ptr<Clock> _clock;
    static inline int made = 0;
};

class OtherGreeter : public IGreeter {
public:
    std::string Greet() override { return "other"; }
};

class IFirst {
public:
    virtual ~IFirst() = default;
};
class ISecond {
public:
    virtual ~ISecond() = default;
};
class Both : public IFirst {
    ENGINE_STRUCT(Both)
};
// Its registration names ISecond alone; IFirst has to be found by walking up to the registration
// of Both.
class BothMore : public Both, public ISecond {
    ENGINE_STRUCT(BothMore)
};

// Both hooks write the label of the derived class, so the trace shows which entry ran and in what
// order. Label is pure, so Entry itself cannot be made.
class Entry : public IInitializable, public IDisposable {
    ENGINE_STRUCT(Entry)
public:
    void Initialize() override { trace.push_back("initialize " + Label()); }
    void Dispose() override { trace.push_back("dispose " + Label()); }
    virtual std::string Label() const = 0;
};
class FirstEntry : public Entry {
    ENGINE_STRUCT(FirstEntry)
    std::string Label() const override { return "first"; }
};
class SecondEntry : public Entry {
    ENGINE_STRUCT(SecondEntry)
    std::string Label() const override { return "second"; }
};
class ThrowingEntry : public IInitializable {
    ENGINE_STRUCT(ThrowingEntry)
public:
    void Initialize() override { throw std::runtime_error("boom"); }
};

// Declared ahead because the constructor of CycleA names it; a shared_ptr parameter needs no
// complete type there.
struct CycleB;
struct CycleA {
    ENGINE_STRUCT(CycleA)
    explicit CycleA(std::shared_ptr<CycleB>) {}
};
struct CycleB {
    ENGINE_STRUCT(CycleB)
    explicit CycleB(std::shared_ptr<CycleA>) {}
};

class MarkerBehaviour : public GameBehaviour {
    ENGINE_OBJECT(MarkerBehaviour, GameBehaviour)
public:
    void Injected() { trace.push_back("marker injected " + name()); }
};

// The greeter is a required dependency: with nothing bound to IGreeter, injection throws. The
// marker is registered as optional and stays empty when unbound, so most tests need not bind one.
class Consumer : public GameBehaviour {
    ENGINE_OBJECT(Consumer, GameBehaviour)
public:
    std::shared_ptr<IGreeter> _greeter;
    Ref<MarkerBehaviour> _marker;
    void Injected() { trace.push_back("inject " + name()); }
    void Awake() override {
        // Awake tolerates a missing greeter on purpose: "empty" in the trace means the component
        // woke before it was injected.
        trace.push_back("awake " + name() + (_greeter ? " " + _greeter->Greet() : " empty"));
    }
    void Start() override { trace.push_back("start " + name()); }
};

// Runs whatever the test puts in install. The name goes into the trace first, so the line appears
// even when install is empty.
class TestInstaller : public ComponentInstaller {
    ENGINE_OBJECT(TestInstaller, ComponentInstaller)
public:
    std::function<void(DiContainer&)> install;
    void InstallBindings() override {
        trace.push_back("install " + name());
        if (install) install(Container());
    }
};

// Installs the same bindings on every copy (copies carry no data).
class ClockInstaller : public ComponentInstaller {
    ENGINE_OBJECT(ClockInstaller, ComponentInstaller)
public:
    void InstallBindings() override { Container().Bind<Clock>().AsSingle(); }
};

// Binds an entry point from a component, so a copied template can bring one along without any
// std::function having to be copied.
class EntryInstaller : public ComponentInstaller {
    ENGINE_OBJECT(EntryInstaller, ComponentInstaller)
public:
    void InstallBindings() override { Container().BindInterfacesTo<FirstEntry>().AsSingle(); }
};

}  // namespace ditest

namespace ditest {
// The types given to InjectConstructor must match a constructor's parameters. The Interface
// entries are what BindInterfacesTo goes by; a base class that is not declared there is not bound.
ENGINE_REGISTER(Greeter, void, "DiTest.Greeter", t.InjectConstructor<std::shared_ptr<Clock>>();
                t.Inject("_clock", &Greeter::_clock); t.InjectMethod("Init", &Greeter::Init);
                t.Interface<IGreeter>())
ENGINE_REGISTER(Both, void, "DiTest.Both", t.Interface<IFirst>())
ENGINE_REGISTER(BothMore, Both, "DiTest.BothMore", t.Interface<ISecond>())
ENGINE_REGISTER(Entry, void, "DiTest.Entry", t.Interface<IInitializable>();
                t.Interface<IDisposable>())
ENGINE_REGISTER(FirstEntry, Entry, "DiTest.FirstEntry")
ENGINE_REGISTER(SecondEntry, Entry, "DiTest.SecondEntry")
ENGINE_REGISTER(ThrowingEntry, void, "DiTest.ThrowingEntry", t.Interface<IInitializable>())
ENGINE_REGISTER(CycleA, void, "DiTest.CycleA", t.InjectConstructor<std::shared_ptr<CycleB>>())
ENGINE_REGISTER(CycleB, void, "DiTest.CycleB", t.InjectConstructor<std::shared_ptr<CycleA>>())
ENGINE_REGISTER(MarkerBehaviour, GameBehaviour, "DiTest.Marker",
                t.InjectMethod("Injected", &MarkerBehaviour::Injected))
ENGINE_REGISTER(Consumer, GameBehaviour, "DiTest.Consumer",
                t.Inject("_greeter", &Consumer::_greeter);
                t.InjectOptional("_marker", &Consumer::_marker);
                t.InjectMethod("Injected", &Consumer::Injected))
ENGINE_REGISTER(TestInstaller, ComponentInstaller, "DiTest.TestInstaller")
ENGINE_REGISTER(ClockInstaller, ComponentInstaller, "DiTest.ClockInstaller")
ENGINE_REGISTER(EntryInstaller, ComponentInstaller, "DiTest.EntryInstaller")
}  // namespace ditest

using namespace ditest;

namespace {

// The parent is set before the caller adds components, so under an inactive template the new
// components do not wake.
SceneObject* Child(SceneObject* parent, const std::string& name) {
    auto* go = SceneObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

}  // namespace

class DiTest : public testkit::WorldTest {
protected:
    // A container outside any scene. Tests that load scenes leave it alone and use the containers
    // of the contexts.
    DiContainer root;

    void SetUp() override {
        trace.clear();
        // Static members outlive a test, so counts such as made == 1 hold only after this reset.
        Clock::made = Greeter::made = 0;
        // Yields no template, so a scene context gets a project context without bindings from one.
        ProjectContext::SetTemplateSource([] { return nullptr; });
    }
    // The source is global and a test may have captured its own template in it, so it must not
    // survive into the next test.
    void TearDown() override { ProjectContext::SetTemplateSource(nullptr); }
};

// --- containers --------------------------------------------------------------------------------

TEST_F(DiTest, SingleIsMadeOnFirstUseAndSharedByEveryContractOfItsStatement) {
    root.Bind<Clock>().AsSingle();
    root.BindInterfacesAndSelfTo<Greeter>().AsSingle();
    // Builds the NonLazy bindings. There are none here, so the greeter count stays at 0 until the
    // first Resolve.
    root.ResolveRoots();
    EXPECT_EQ(Greeter::made, 0);

    auto viaInterface = root.Resolve<IGreeter>();
    auto viaSelf = root.Resolve<Greeter>();
    EXPECT_EQ(Greeter::made, 1);
    // The two pointers have different static types, so the concrete one is converted to the
    // interface before the addresses are compared.
    EXPECT_EQ(viaInterface.get(), static_cast<IGreeter*>(viaSelf.get()));
    // Constructor first, then fields, then methods: Init sees both.
    EXPECT_THAT(trace, ElementsAre("greeter init, clock same"));
    EXPECT_EQ(Clock::made, 1);
}

TEST_F(DiTest, NonLazyIsMadeWhenTheContainerIsBuiltTransientOnEveryResolve) {
    root.Bind<Clock>().AsTransient();
    // NonLazy makes ResolveRoots build the greeter at once, which pulls in its clocks as well.
    root.Bind<IGreeter>().To<Greeter>().AsSingle().NonLazy();
    root.ResolveRoots();
    EXPECT_EQ(Greeter::made, 1);
    EXPECT_EQ(Clock::made, 2);  // one for the constructor, one for the field
    // Both temporaries live until the comparison ends, so the second clock cannot reuse the
    // address of the first.
    EXPECT_NE(root.Resolve<Clock>(), root.Resolve<Clock>());
}

TEST_F(DiTest, ChildAsksItsParentUnlessItBindsTheContractItself) {
    root.Bind<Clock>().AsSingle();
    root.Bind<IGreeter>().To<OtherGreeter>().AsSingle();
    // Two siblings under one parent: what they do not bind themselves comes from root, while their
    // own singles stay apart.
    DiContainer scene(&root), nextScene(&root);
    scene.Bind<IGreeter>().To<Greeter>().AsSingle();
    nextScene.Bind<IGreeter>().To<Greeter>().AsSingle();

    EXPECT_EQ(scene.Resolve<Clock>(), root.Resolve<Clock>());
    EXPECT_EQ(scene.Resolve<IGreeter>()->Greet(), "hello");
    // The children's bindings do not reach upwards; root keeps its own greeter.
    EXPECT_EQ(root.Resolve<IGreeter>()->Greet(), "other");
    // A single per container: the next scene gets its own.
    EXPECT_NE(scene.Resolve<IGreeter>(), nextScene.Resolve<IGreeter>());
    // A container resolves itself without a binding, and a child gives itself, not its parent.
    EXPECT_EQ(scene.Resolve<DiContainer>().get(), &scene);
    // Bound neither here nor in root: TryResolve gives null where Resolve would throw.
    EXPECT_EQ(scene.TryResolve<MarkerBehaviour>(), nullptr);
}

TEST_F(DiTest, BindInterfacesToUsesEveryDeclaredInterfaceIncludingInheritedOnesButNotTheClass) {
    root.BindInterfacesTo<BothMore>().AsSingle();
    auto first = root.Resolve<IFirst>();
    auto second = root.Resolve<ISecond>();
    // IFirst and ISecond are unrelated bases at different addresses, so both are cast back to the
    // whole object. Equal results show that one single serves both contracts.
    EXPECT_EQ(dynamic_cast<BothMore*>(first.get()), dynamic_cast<BothMore*>(second.get()));
    EXPECT_EQ(root.TryResolve<BothMore>(), nullptr);
    EXPECT_EQ(root.TryResolve<Both>(), nullptr);  // exact types only
}

TEST_F(DiTest, InstantiateOffersExtraArgumentsToTheConstructorThenTheFields) {
    auto clock = std::make_shared<Clock>();
    // Clock is not bound here, so both pointers must come from the arguments. The constructor uses
    // up the first and the _clock field the second; passing one alone would leave the field
    // unresolved.
    auto g = root.Instantiate<Greeter>(clock, clock);
    EXPECT_EQ(g->clock, clock);
    EXPECT_EQ(g->_clock, clock);

    // WithArguments stores the same two values with the binding and offers them when the single is
    // made.
    root.Bind<IGreeter>().To<Greeter>().AsSingle().WithArguments(clock, clock);
    auto bound = std::dynamic_pointer_cast<Greeter>(root.Resolve<IGreeter>());
    EXPECT_EQ(bound->clock, clock);
    EXPECT_EQ(bound->_clock, clock);
}

TEST_F(DiTest, InjectFillsAnExistingObjectByItsDynamicType) {
    root.Bind<Clock>().AsSingle();
    // The object already exists, so its constructor is not run again: clock stays null and
    // injection fills _clock.
    Greeter g(nullptr);
    IGreeter& asInterface = g;
    // The static type IGreeter has no registered fields. Only a lookup by the dynamic type finds
    // those of Greeter.
    root.Inject(asInterface);
    EXPECT_EQ(g._clock, root.Resolve<Clock>());
}

// Each case runs in a fresh container without a parent and must throw an InjectionException. Texts
// are compared by their beginning, so a message may carry further detail after the expected part.
TEST_F(DiTest, ErrorTexts) {
    struct Case {
        const char* what;
        std::function<void(DiContainer&)> act;
        std::string message;
    };
    // Registered types appear under their registered name ('DiTest.Greeter'), unregistered ones
    // under the C++ name with a dot ('ditest.Clock').
    const std::vector<Case> cases = {
        {"nothing bound", [](DiContainer& c) { c.Resolve<IGreeter>(); },
         "Unable to resolve 'ditest.IGreeter'."},
        {"dependency missing",
         [](DiContainer& c) {
             // The greeter itself is found; its clock is not. The message therefore names the
             // missing type first and then the chain that asked for it.
             c.Bind<IGreeter>().To<Greeter>().AsSingle();
             c.Resolve<IGreeter>();
         },
         "Unable to resolve 'ditest.Clock' while building object with type 'DiTest.Greeter'. "
         "Object graph:\n"
         "DiTest.Greeter"},
        {"two at one level",
         [](DiContainer& c) {
             c.Bind<Clock>().AsCached();
             c.Bind<Clock>().AsCached();
             // TryResolve returns null for no match, but two matches at one level are an error
             // even here.
             c.TryResolve<Clock>();
         },
         "Found multiple matches when only one was expected for type 'ditest.Clock'"},
        {"no scope",
         [](DiContainer& c) {
             // A statement stays open until the next use of the container, so the missing scope is
             // reported by the Resolve that follows, not by Bind.
             c.Bind<Clock>();
             c.Resolve<Clock>();
         },
         "Error while finalizing previous binding! Contract type 'ditest.Clock'\n"
         "Scope must be set for the previous binding!"},
        {"single twice",
         [](DiContainer& c) {
             // Two separate statements claim the same concrete type as single, although their
             // contracts differ. One BindInterfacesAndSelfTo statement would cover both.
             c.Bind<IGreeter>().To<Greeter>().AsSingle();
             c.Bind<Greeter>().AsSingle();
             // Closes the last statement without resolving anything, which is enough to trigger
             // the check.
             c.FlushBindings();
         },
         "Error while finalizing previous binding! Contract type 'DiTest.Greeter'\n"
         "Attempted to use AsSingle multiple times for type 'DiTest.Greeter'"},
        {"nothing in the hierarchy",
         [](DiContainer& c) {
             c.Bind<MarkerBehaviour>().FromComponentInHierarchy().AsSingle();
             c.Resolve<MarkerBehaviour>();
         },
         "Could not find any component with type 'DiTest.Marker' through FromComponentInHierarchy "
         "binding"},
        {"leftover argument",
         [](DiContainer& c) { c.Instantiate<OtherGreeter>(std::make_shared<Clock>()); },
         "Passed unnecessary parameters when injecting into type 'ditest.OtherGreeter'"},
        {"abstract", [](DiContainer& c) { c.Instantiate<IGreeter>(); },
         "Expected type 'ditest.IGreeter' to be non-abstract"},
        {"constructor cycle",
         [](DiContainer& c) {
             // A needs B and B needs A, both through constructors, so neither can be finished
             // first.
             c.Bind<CycleA>().AsSingle();
             c.Bind<CycleB>().AsSingle();
             c.Resolve<CycleA>();
         },
         "Found circular dependency when creating type 'DiTest.CycleA'"},
        {"initialize throws",
         [](DiContainer& c) {
             // The exception from Initialize is a std::runtime_error; it arrives as an
             // InjectionException with the original text on the line after the type name.
             c.BindInterfacesTo<ThrowingEntry>().AsSingle();
             c.ResolveRoots();
             c.Initialize();
         },
         "Error occurred while initializing IInitializable with type 'DiTest.ThrowingEntry'\nboom"},
    };
    for (auto& k : cases) {
        // Adds the case name to any failure message, since all cases share the same assertions.
        SCOPED_TRACE(k.what);
        DiContainer c;
        try {
            k.act(c);
            // Does not stop the test, so the remaining cases still run.
            ADD_FAILURE() << "no exception";
        } catch (const InjectionException& e) {
            EXPECT_THAT(e.what(), StartsWith(k.message));
        }
    }
}

// --- scene objects -----------------------------------------------------------------------------

TEST_F(DiTest, SceneContextRunsInstallersInOrderAndInjectsEveryComponentBeforeAwake) {
    LoadScene("Game", [](Scene) {
        // Created first, so without the context's early order these would wake first.
        auto* player = SceneObject::Create("Player")->AddComponent<Consumer>();
        player->SetName("Player");
        auto* hidden = SceneObject::Create("Hidden");
        hidden->AddComponent<MarkerBehaviour>();
        hidden->AddComponent<Consumer>()->SetName("Hidden");
        // Switched off after its components were added, yet the trace has no "awake Hidden":
        // nothing wakes while the scene is still being built.
        hidden->SetActive(false);

        auto* go = SceneObject::Create("Context");
        auto* bindGreeter = go->AddComponent<TestInstaller>();
        bindGreeter->SetName("greeter installer");
        bindGreeter->install = [](DiContainer& c) {
            c.Bind<Clock>().AsSingle();
            c.Bind<IGreeter>().To<Greeter>().AsSingle();
        };
        auto* bindMarker = Child(go, "Markers")->AddComponent<TestInstaller>();
        bindMarker->SetName("marker installer");
        bindMarker->install = [](DiContainer& c) {
            // The marker sits on the inactive object, so the search has to include inactive ones.
            c.Bind<MarkerBehaviour>().FromComponentInHierarchy().AsSingle();
        };
        auto* context = go->AddComponent<SceneContext>();
        context->AddInstaller([](DiContainer&) { trace.push_back("install code"); });
        // The reverse of the order in which they were created, so the trace proves that this list
        // decides. The code installer runs ahead of both.
        context->SetComponentInstallers({bindMarker, bindGreeter});
    });
    // The greeter is made lazily while the fields of Player are being filled, so its line comes
    // before "inject Player". The marker found in the hierarchy is not injected at that moment; it
    // waits for its own turn on Hidden.
    EXPECT_THAT(trace,
                ElementsAre("install code", "install marker installer", "install greeter installer",
                            "greeter init, clock same", "inject Player", "marker injected Hidden",
                            "inject Hidden", "awake Player hello", "start Player"));

    // Root objects are in creation order: Player is at 0, Hidden at 1.
    auto* hidden = SceneObject::Find("Player")->scene().GetRootSceneObjects()[1];
    auto* inactive = hidden->GetComponent<Consumer>();
    EXPECT_TRUE(inactive->_greeter);  // injected though it has not woken
    EXPECT_EQ(SceneObject::Find("Player")->GetComponent<Consumer>()->_marker.get(),
              hidden->GetComponent<MarkerBehaviour>());
    // The context made the project context on its own, although the fixture's source supplied no
    // template.
    EXPECT_TRUE(ProjectContext::HasInstance());
}

TEST_F(DiTest, EntryPointsRunInBindingOrderBeforeOrdinaryStarts) {
    LoadScene("Game", [](Scene) {
        SceneObject::Create("Player")->AddComponent<Consumer>()->SetName("Player");
        auto* go = SceneObject::Create("Context");
        auto* context = go->AddComponent<SceneContext>();
        context->AddInstaller([](DiContainer& c) {
            c.Bind<IGreeter>().To<OtherGreeter>().AsSingle();
            // Second is bound before first, so the trace can show that binding order counts and
            // not the order of registration.
            c.BindInterfacesTo<SecondEntry>().AsSingle();
            c.BindInterfacesTo<FirstEntry>().AsSingle();
        });
    });
    Frames(1);
    // Initialize falls between Awake and Start, so a component can rely on initialized entry
    // points in Start but not yet in Awake.
    EXPECT_THAT(trace, ElementsAre("inject Player", "awake Player other", "initialize second",
                                   "initialize first", "start Player"));

    trace.clear();
    // Loading another scene ends the old one and disposes its entry points in reverse: first was
    // initialized last and goes first.
    LoadScene("Next", [](Scene) {});
    EXPECT_THAT(trace, ElementsAre("dispose first", "dispose second"));
}

TEST_F(DiTest, InstanceBoundSceneComponentIsInjectedWhenFirstHandedOut) {
    LoadScene("Game", [](Scene) {
        SceneObject::Create("Player")->AddComponent<Consumer>()->SetName("Player");
        auto* marker = SceneObject::Create("Marked")->AddComponent<MarkerBehaviour>();
        SceneObject::Create("Context")->AddComponent<SceneContext>()->AddInstaller(
            [marker](DiContainer& c) {
                c.Bind<IGreeter>().To<OtherGreeter>().AsSingle();
                // FromInstance needs no scope, unlike the bare Bind<Clock>() in ErrorTexts,
                // because the object already exists.
                c.Bind<MarkerBehaviour>().FromInstance(marker);
            });
    });
    // Collection order would inject the player first; handing the marker out injects it (once).
    EXPECT_THAT(trace, ElementsAre("marker injected Marked", "inject Player", "awake Player other",
                                   "start Player"));
}

TEST_F(DiTest, ProjectContextComesFromItsTemplateOnceAndParentsEveryScene) {
    auto* tpl = SceneObject::Create("ProjectTemplate");
    tpl->AddComponent<ClockInstaller>();
    // The template is made before the scene loads and would otherwise go away with the first one.
    Object::DontDestroyOnLoad(tpl);
    ProjectContext::SetTemplateSource([tpl] { return tpl; });
    auto build = [](Scene) {
        SceneObject::Create("Context")->AddComponent<SceneContext>()->AddInstaller(
            [](DiContainer& c) { c.Bind<IGreeter>().To<Greeter>().AsSingle(); });
    };

    LoadScene("One", build);
    auto* first = SceneObject::Find("Context")->GetComponent<SceneContext>()->Container();
    // Holding the shared pointer keeps this greeter alive past its scene, so the later comparison
    // cannot be fooled by a reused address.
    auto greeter = first->Resolve<IGreeter>();
    auto clock = first->Resolve<Clock>();
    ProjectContext* project = ProjectContext::Instance();

    LoadScene("Two", build);
    auto* second = SceneObject::Find("Context")->GetComponent<SceneContext>()->Container();
    EXPECT_EQ(ProjectContext::Instance(), project);
    EXPECT_EQ(second->parent(), project->Container());
    EXPECT_EQ(second->Resolve<Clock>(), clock);
    EXPECT_NE(second->Resolve<IGreeter>(), greeter);
    // The clock is bound by the project template's installer, so two scenes share one; the greeter
    // is bound per scene and made anew.
    EXPECT_EQ(Clock::made, 1);
}

TEST_F(DiTest, InstantiatedTemplateIsInjectedChildrenFirstBeforeAnyAwake) {
    // No marker is bound, which is fine because that field is optional.
    root.Bind<IGreeter>().To<OtherGreeter>().AsSingle();
    auto* tpl = SceneObject::Create("Tpl");
    tpl->SetActive(false);  // the template itself never wakes
    tpl->AddComponent<Consumer>();
    Child(tpl, "Child")->AddComponent<Consumer>();
    trace.clear();

    // The copy is inactive like its template, so the whole tree is injected before anything can
    // wake. Activation then wakes the parent first, the opposite of the injection order.
    SceneObject* copy = root.InstantiateTemplate(tpl);
    copy->SetActive(true);
    EXPECT_THAT(trace, ElementsAre("inject Child", "inject Tpl(Clone)", "awake Tpl(Clone) other",
                                   "awake Child other"));

    Child(tpl, "Marked")->AddComponent<MarkerBehaviour>();
    EXPECT_NE(root.InstantiateTemplateForComponent<MarkerBehaviour>(tpl), nullptr);
    // Consumer sits on both Tpl and Child, so the request is ambiguous; the marker exists once and
    // was found.
    EXPECT_THROW(root.InstantiateTemplateForComponent<Consumer>(tpl),
                 InjectionException);  // two of them
}

TEST_F(DiTest, NewComponentOnNewObjectWakesAfterInjectionAddedComponentBefore) {
    root.Bind<IGreeter>().To<OtherGreeter>().AsSingle();
    root.Bind<Consumer>().FromNewComponentOnNewSceneObject().AsSingle();
    auto made = root.Resolve<Consumer>();
    // With no name given, the object takes the type's short name, without the "DiTest." prefix.
    EXPECT_EQ(made->sceneObject()->name(), "Consumer");
    // Here the component is added to an active object and wakes at once, before injection, hence
    // "awake Late empty". The binding above injects first and lets it wake afterwards.
    root.InstantiateComponentOnNewSceneObject<Consumer>("Late");
    EXPECT_THAT(trace, ElementsAre("inject Consumer", "awake Consumer other", "awake Late empty",
                                   "inject Late"));
}

TEST_F(DiTest, ObjectContextBindsForItsOwnSubtreeAndFallsBackToItsParent) {
    root.Bind<IGreeter>().To<OtherGreeter>().AsSingle();
    root.Bind<Clock>().AsSingle();
    auto* tpl = SceneObject::Create("Hero");
    // Must come before the context is added: an active template would run its own installers.
    tpl->SetActive(false);
    auto* clocks = tpl->AddComponent<ClockInstaller>();
    auto* entries = tpl->AddComponent<EntryInstaller>();
    tpl->AddComponent<SceneObjectContext>()->SetComponentInstallers({clocks, entries});
    Child(tpl, "Part")->AddComponent<Consumer>();

    SceneObject* hero = root.InstantiateTemplate(tpl);
    // Made at run time: its entry points ran inside the call, though the copy is inactive.
    EXPECT_THAT(trace, ElementsAre("inject Part", "initialize first"));
    auto* context = hero->GetComponent<SceneObjectContext>();
    ASSERT_NE(context->Container(), nullptr);
    EXPECT_EQ(context->Container()->parent(), &root);
    // Both levels bind Clock and the nearer one wins. IGreeter is bound in root alone, so Part
    // receives root's instance.
    EXPECT_NE(context->Container()->Resolve<Clock>(), root.Resolve<Clock>());
    auto* part = hero->transform()->GetChild(0)->sceneObject()->GetComponent<Consumer>();
    EXPECT_EQ(part->_greeter, root.Resolve<IGreeter>());
    EXPECT_EQ(tpl->GetComponent<SceneObjectContext>()->Container(),
              nullptr);  // the template is left alone
}
