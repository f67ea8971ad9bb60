/*
 * Checks a global registry that maps a type to one service, and the singletons that live beside
 * it. An entry is stored under the type named in the call, may be replaced at will, and lasts
 * until it is removed or, if scene-scoped, until a scene unloads. Whether a look-up warns depends
 * on the entry being absent, not on what the entry holds. The later tests follow a singleton
 * through creation, scene changes, destruction and failed start-up, and then the updater that
 * ticks registered objects each frame. Many checks read the log, since that is where a failed
 * look-up or removal shows.
 */
#include "core/services/service_container.h"

#include <gmock/gmock.h>

#include "core/services/service_updater.h"
#include "core/services/singleton.h"
#include "core/util/data_store.h"
#include "tests/core/core_test.h"

using namespace engine;
using Quillmoth::Collections::DataStore;
using Quillmoth::Core::ServiceContainer;
using Quillmoth::Core::ServiceUpdater;
using Quillmoth::Core::Singleton;
using ::testing::ElementsAre;

namespace CoreTests {

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

class Greeter : public IGreeter {
public:
    explicit Greeter(std::string word) : word_(std::move(word)) {}
    std::string Greet() const override { return word_; }

private:
    std::string word_;
};

// Both an engine component and a service, so a test can destroy the object while its entry is
// still registered.
class GreeterComponent : public GameBehaviour, public IGreeter {
    ENGINE_OBJECT(GreeterComponent, GameBehaviour)
public:
    std::string Greet() const override { return "component"; }
};

class Counted : public Singleton<Counted> {
    ENGINE_OBJECT(Counted, Singleton<Counted>)
public:
    // Static, so the count goes on across instances and tests; the fixture sets it back to 0.
    static inline int initializations = 0;
    static inline bool failNext = false;

protected:
    void OnInitialize() override {
        // The exchange clears the flag while reading it, so one initialisation fails and the next
        // one succeeds. The throw comes before the increment, which keeps failed attempts out of
        // the count.
        if (std::exchange(failNext, false)) throw std::runtime_error("not yet");
        ++initializations;
    }
};

}  // namespace CoreTests

// Greeter gets no such name, which is why its warning shows the C++ form, CoreTests.Greeter, while
// the interface appears as Tests.IGreeter.
QUILLMOTH_TYPE_NAME(CoreTests::IGreeter, "Tests.IGreeter")
ENGINE_REGISTER(CoreTests::GreeterComponent, GameBehaviour, "Tests.GreeterComponent")
ENGINE_REGISTER(CoreTests::Counted, Quillmoth::Core::Singleton<CoreTests::Counted>, "Tests.Counted")

using namespace CoreTests;

class ServiceContainerTest : public coretest::CoreTest {};

TEST_F(ServiceContainerTest, KeysAreExactTypesAndAddingReplacesSilently) {
    Greeter first("first"), second("second");
    ServiceContainer::AddService<IGreeter>(&first);
    // Replaces the first entry without a warning; the empty log is checked below.
    ServiceContainer::AddService<IGreeter>(&second);
    EXPECT_EQ(ServiceContainer::GetService<IGreeter>()->Greet(), "second");
    // The quiet look-up, for a caller that registers the service itself when there is none.
    EXPECT_EQ(ServiceContainer::TryGetService<IGreeter>()->Greet(), "second");
    // Finds nothing, yet logs nothing, unlike GetService with the same type further down.
    EXPECT_EQ(ServiceContainer::TryGetService<Greeter>(), nullptr);
    EXPECT_TRUE(log.entries().empty()) << log.Dump();

    // Registered under the interface, so the class itself is not a key.
    EXPECT_EQ(ServiceContainer::GetService<Greeter>(), nullptr);
    EXPECT_TRUE(log.Has(LogType::Warning, "No service exists for type CoreTests.Greeter"))
        << log.Dump();
}

TEST_F(ServiceContainerTest, RemovingAMissingServiceWarnsWithTheTypesFullName) {
    ServiceContainer::RemoveService<IGreeter>();
    EXPECT_TRUE(log.Has(LogType::Warning, "No service of type Tests.IGreeter to remove"))
        << log.Dump();

    Greeter g("g");
    ServiceContainer::AddService<IGreeter>(&g);
    log.Clear();
    // The overload taking a type_info must reach the same entry as the template form used to add
    // it.
    ServiceContainer::RemoveService(typeid(IGreeter));
    EXPECT_TRUE(log.entries().empty());
    // The entry itself is gone now, so this look-up does warn.
    EXPECT_EQ(ServiceContainer::GetService<IGreeter>(), nullptr);
    EXPECT_TRUE(log.Has(LogType::Warning, "No service exists for type Tests.IGreeter"));
}

TEST_F(ServiceContainerTest, AnEntryHoldingNothingReadsAsNothingWithoutAWarning) {
    // A null service still makes an entry, so the look-up returns null but counts as found.
    ServiceContainer::AddService<IGreeter>(static_cast<IGreeter*>(nullptr));
    EXPECT_EQ(ServiceContainer::GetService<IGreeter>(), nullptr);

    // A component service is held like a handle: once destroyed, its entry reads as nothing.
    auto* component = Spawn<GreeterComponent>();
    ServiceContainer::AddService<IGreeter>(component);
    EXPECT_EQ(ServiceContainer::GetService<IGreeter>(), component);
    // Destroys at once, so no frame has to run before the entry is read again.
    Object::DestroyImmediate(component->sceneObject());
    EXPECT_EQ(ServiceContainer::GetService<IGreeter>(), nullptr);
    EXPECT_EQ(log.Count(LogType::Warning), 0) << log.Dump();
}

TEST_F(ServiceContainerTest, SharedServicesAreKeptAliveByTheirEntry) {
    std::weak_ptr<Greeter> watch;
    {
        auto shared = std::make_shared<Greeter>("kept");
        watch = shared;
        // The pointer is converted to the interface type to match the key, and it shares ownership
        // with the original.
        ServiceContainer::AddService<IGreeter>(std::shared_ptr<IGreeter>(shared));
    }
    // The local pointer has gone out of scope, so the entry is what keeps the object alive.
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(ServiceContainer::GetService<IGreeter>()->Greet(), "kept");
    ServiceContainer::RemoveService<IGreeter>();
    // Removal drops the last owner, and the object is freed at that point.
    EXPECT_TRUE(watch.expired());
}

TEST_F(ServiceContainerTest, SceneScopedEntriesEndAtTheNextUnloadOfAnyScene) {
    LoadEmptyScene("First");
    Greeter a("a"), b("b");
    ServiceContainer::AddServiceForActiveSceneDuration<IGreeter>(&a);
    ServiceContainer::AddServiceForActiveSceneDuration<IGreeter>(&b);

    // Loading the second scene unloads the first, and that unload removes the tracked entries.
    LoadEmptyScene("Second");
    EXPECT_EQ(ServiceContainer::GetService<IGreeter>(), nullptr);
    // The type was tracked twice: the second removal finds it gone.
    EXPECT_EQ(log.Count(LogType::Warning), 2) << log.Dump();
    EXPECT_TRUE(log.Has(LogType::Warning, "No service of type Tests.IGreeter to remove"));

    log.Clear();
    // Another unload logs nothing, which shows that the tracking list was emptied by the first
    // one.
    LoadEmptyScene("Third");
    EXPECT_TRUE(log.entries().empty()) << log.Dump();
}

TEST_F(ServiceContainerTest, APermanentEntryMadeSceneScopedEndsWithTheScene) {
    LoadEmptyScene("First");
    Greeter a("a"), b("b");
    ServiceContainer::AddService<IGreeter>(&a);
    ServiceContainer::AddServiceForActiveSceneDuration<IGreeter>(&b);
    ServiceContainer::AddService<IGreeter>(&a);  // still tracked: replacing does not untrack

    // An additive load unloads nothing; unloading the additive scene ends the entry.
    auto extra = LoadScene(
        "Extra", [](Scene) {}, LoadSceneMode::Additive);
    EXPECT_EQ(ServiceContainer::GetService<IGreeter>(), &a);
    auto op = SceneManager::UnloadSceneAsync(extra);
    // Unloading takes frames to finish, so the loop has to run before the entry can be expected to
    // be gone.
    RunUntil([&] { return op->isDone(); });
    EXPECT_EQ(ServiceContainer::GetService<IGreeter>(), nullptr);
}

TEST_F(ServiceContainerTest, DataStoreReadsAbsentKeysAsEmptyText) {
    DataStore store;
    std::string value = "untouched";
    EXPECT_EQ(store["missing"], "");
    // A failed look-up reports false and leaves the caller's variable as it was, while the index
    // operator above gives empty text.
    EXPECT_FALSE(store.TryGetValue("missing", value));
    EXPECT_EQ(value, "untouched");

    store.SetItem("b", "1");
    store.SetItem("a", "2");
    // Setting b again changes its value but not its position, so b stays ahead of a.
    store.SetItem("b", "3");
    const auto& items = store.Items();  // live view
    store.SetItem("A", "4");            // keys are case-sensitive
    std::vector<std::pair<std::string, std::string>> seen(items.begin(), items.end());
    EXPECT_THAT(seen, ElementsAre(std::pair<std::string, std::string>{"b", "3"},
                                  std::pair<std::string, std::string>{"a", "2"},
                                  std::pair<std::string, std::string>{"A", "4"}));
    ASSERT_TRUE(store.TryGetValue("a", value));
    EXPECT_EQ(value, "2");
    store.Clear();
    // The reference taken earlier sees the Clear as well, since it is a view and not a copy.
    EXPECT_TRUE(items.empty());
}

class SingletonTest : public coretest::CoreTest {
protected:
    // Runs before each test, so every count below starts at 0.
    void SetUp() override { Counted::initializations = 0; }
};

TEST_F(SingletonTest, InstanceMakesOnePersistentInitialisedObject) {
    int raised = 0;
    Counted* first = Counted::Instance();
    first->Initialized() += [&] { ++raised; };  // subscribed after the fact: not raised again
    EXPECT_EQ(first->sceneObject()->name(), "(Singleton) Counted");
    EXPECT_TRUE(first->IsInitialized());
    EXPECT_EQ(Counted::initializations, 1);
    EXPECT_EQ(Counted::Instance(), first);

    // Calling this on an initialised object does nothing: neither the count nor the event moves.
    first->Initialize();
    EXPECT_EQ(Counted::initializations, 1);
    EXPECT_EQ(raised, 0);

    // The object outlives the scene change, so the same pointer comes back and no second
    // initialisation takes place.
    LoadEmptyScene("Next");
    EXPECT_EQ(Counted::Instance(), first);
    EXPECT_EQ(Counted::initializations, 1);
}

TEST_F(SingletonTest, ADestroyedInstanceIsMadeAgain) {
    Counted* first = Counted::Instance();
    Object::Destroy(first->sceneObject());
    // Destroy takes effect at the end of the frame, so a frame must pass before the instance
    // counts as gone.
    Frames(1);
    Counted* second = Counted::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->sceneObject()->name(), "(Singleton) Counted");
    EXPECT_EQ(Counted::initializations, 2);
}

TEST_F(SingletonTest, AComponentMadeByContentInitialisesButIsNotTheInstance) {
    // Initialises itself on creation, which is the first of the two counted below; Instance() then
    // makes a separate object for the second.
    auto* content = Spawn<Counted>("FromContent");
    EXPECT_TRUE(content->IsInitialized());
    Counted* instance = Counted::Instance();
    EXPECT_NE(instance, content);
    EXPECT_EQ(Counted::initializations, 2);

    // Destroying any Counted forgets the instance, so the next access makes a third object.
    Object::DestroyImmediate(content->sceneObject());
    // The earlier instance object was not destroyed and still exists, so the new one must have a
    // different address.
    EXPECT_NE(Counted::Instance(), instance);
    EXPECT_EQ(Counted::initializations, 3);
}

TEST_F(SingletonTest, AFailedInitialisationIsTriedAgain) {
    // Must be set before the first access, because that access creates and initialises the object.
    Counted::failNext = true;
    Counted* instance = Counted::Instance();  // the engine logs the exception from Awake
    // The caller still gets the object after the failure, just not initialised.
    EXPECT_FALSE(instance->IsInitialized());
    EXPECT_EQ(log.Count(LogType::Exception), 1) << log.Dump();

    int raised = 0;
    instance->Initialized() += [&] { ++raised; };
    // The retry succeeds because the flag was cleared by the first attempt, and the event is
    // raised now, once.
    instance->Initialize();
    EXPECT_TRUE(instance->IsInitialized());
    EXPECT_EQ(raised, 1);
}

namespace {
struct Ticker : Quillmoth::IUpdatable {
    std::vector<std::string>* calls;
    std::string name;
    std::function<void()> onTick;
    Ticker(std::vector<std::string>* c, std::string n) : calls(c), name(std::move(n)) {}
    void Update() override {
        calls->push_back(name);
        // The hook is emptied before it is called, so it runs once even though a is registered
        // twice; otherwise late would be added twice.
        if (onTick) std::exchange(onTick, nullptr)();
    }
};
}  // namespace

TEST_F(SingletonTest, ServiceUpdaterTicksEntriesAddedDuringThePass) {
    std::vector<std::string> calls;
    Ticker a(&calls, "a"), b(&calls, "b"), late(&calls, "late");
    auto* updater = ServiceUpdater::Instance();
    EXPECT_EQ(updater->sceneObject()->name(), "(Singleton) ServiceUpdater");
    updater->Add(&a);
    updater->Add(&b);
    // Duplicates are kept as separate entries, so a ticks twice in one pass.
    updater->Add(&a);
    // Added while the pass is running, late goes to the end and is still reached in the same
    // frame.
    a.onTick = [&] { updater->Add(&late); };
    Frames(1);
    EXPECT_THAT(calls, ElementsAre("a", "b", "a", "late"));

    calls.clear();
    // The entries go from a, b, a, late to b, a, late, so b ticks first from now on.
    updater->Remove(&a);  // the first of the two
    updater->Remove(&late);
    updater->Remove(&late);  // absent: nothing
    Frames(1);
    EXPECT_THAT(calls, ElementsAre("b", "a"));
}
