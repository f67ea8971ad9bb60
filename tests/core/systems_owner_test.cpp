/*
 * Checks how an owner component initialises and disposes the systems added to it, and how the
 * disposable wrappers around activables treat a throwing Deactivate. The fake systems append "init
 * x" or "dispose x" to one shared list, so a test compares both the calls made and their order.
 * The wrapper tests use counters instead and run without the engine fixture.
 */
#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/services/systems_owner_component.h"
#include "core/views/activable.h"
#include "engine/di/di_container.h"
#include "tests/core/core_test.h"

using namespace engine;
using Core::Interfaces::ActivableExtensions;
using Core::Interfaces::IActivable;
using Core::Interfaces::IActivableOf;
using Core::Systems::Components::SystemsOwnerComponent;
using Core::Systems::Interfaces::ISystem;
using ::testing::ElementsAre;

namespace SystemsOwnerTests {

// Shared by the fake systems at namespace scope, so entries outlive the systems that wrote them.
// SetUp clears it because tests in one process would otherwise see each other's entries.
std::vector<std::string> trace;

class PlainSystem : public ISystem {
public:
    explicit PlainSystem(std::string name) : name_(std::move(name)) {}
    void Dispose() override { trace.push_back("dispose " + name_); }

protected:
    std::string name_;
};

class InitSystem : public PlainSystem, public IInitializable {
public:
    using PlainSystem::PlainSystem;
    void Initialize() override { trace.push_back("init " + name_); }
};

// Makes InitializeSystems callable from the tests and hands out the destroy token, so a test can
// choose when initialisation happens.
class Owner : public SystemsOwnerComponent {
    ENGINE_OBJECT(Owner, SystemsOwnerComponent)
public:
    using SystemsOwnerComponent::InitializeSystems;
    CancellationToken Token() const { return OnDestroyCancelToken(); }
};

ENGINE_REGISTER(Owner, SystemsOwnerComponent, "SystemsOwnerTests.Owner")

class SystemsOwnerTest : public coretest::CoreTest {
protected:
    void SetUp() override { trace.clear(); }
};

TEST_F(SystemsOwnerTest, InitialisesInitialisableSystemsInOrderAndLaterOnesOnArrival) {
    auto* owner = Spawn<Owner>();
    owner->AddSystem(std::make_shared<InitSystem>("a"));
    owner->AddSystem(std::make_shared<PlainSystem>("b"));
    owner->AddSystem(std::make_shared<InitSystem>("c"));
    EXPECT_TRUE(trace.empty());
    owner->InitializeSystems();
    owner->AddSystem(std::make_shared<InitSystem>("d"));
    // "b" leaves no entry because PlainSystem does not implement IInitializable. "d" arrived after
    // the run, so AddSystem itself initialised it.
    EXPECT_THAT(trace, ElementsAre("init a", "init c", "init d"));
    EXPECT_EQ(owner->Systems()->size(), 4u);
}

TEST_F(SystemsOwnerTest, RemovedSystemsAreDisposedAtOnceAndDestructionDisposesTheRestInOrder) {
    auto* owner = Spawn<Owner>();
    // Taken while the owner exists: the raw owner pointer must not be used after DestroyImmediate,
    // but the token can still be queried.
    auto token = owner->Token();
    auto a = std::make_shared<PlainSystem>("a");
    auto b = std::make_shared<PlainSystem>("b");
    auto c = std::make_shared<PlainSystem>("c");
    owner->AddSystem(a);
    owner->AddSystem(b);
    owner->AddSystem(c);
    owner->RemoveSystem(b);
    EXPECT_THAT(trace, ElementsAre("dispose b"));

    Object::DestroyImmediate(owner->sceneObject());
    // "b" appears once, so a removed system is not disposed again with the rest.
    EXPECT_THAT(trace, ElementsAre("dispose b", "dispose a", "dispose c"));
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST_F(SystemsOwnerTest, AFailingInitialiseStopsTheRunAndLeavesTheOwnerUninitialised) {
    class Failing : public PlainSystem, public IInitializable {
    public:
        using PlainSystem::PlainSystem;
        void Initialize() override { throw std::runtime_error("no"); }
    };
    auto* owner = Spawn<Owner>();
    owner->AddSystem(std::make_shared<Failing>("f"));
    owner->AddSystem(std::make_shared<InitSystem>("after"));
    EXPECT_THROW(owner->InitializeSystems(), std::runtime_error);
    // The exception from "f" ended the run before "after" was reached.
    owner->AddSystem(std::make_shared<InitSystem>("late"));  // not initialised: the owner is not
    EXPECT_TRUE(trace.empty());
}

class Toggle : public IActivable {
public:
    void Activate() override {}
    void Deactivate() override {
        // Counted before the throw, so a failed attempt shows up in the total.
        ++deactivations;
        if (throwOnce) {
            throwOnce = false;
            throw std::runtime_error("busy");
        }
    }
    int deactivations = 0;
    bool throwOnce = false;
};

// Throws on every call, so a second forwarded Dispose would both raise the count to 2 and throw
// again.
class ToggleWithInput : public IActivableOf<int> {
public:
    void Activate(int) override {}
    void Deactivate() override {
        ++deactivations;
        throw std::runtime_error("busy");
    }
    int deactivations = 0;
};

TEST(ActivableWrapperTest, DisposeDeactivatesOnceButAThrowingPlainDeactivateIsTriedAgain) {
    Toggle toggle;
    auto wrapper = ActivableExtensions::ToDisposable(&toggle);
    wrapper->Dispose();
    wrapper->Dispose();
    EXPECT_EQ(toggle.deactivations, 1);

    // Declared before the group and the wrapper, so it outlives both; the wrapper was given its
    // address.
    Toggle stubborn;
    stubborn.throwOnce = true;
    rx::CompositeDisposable group;
    auto held = ActivableExtensions::AddTo(&stubborn, group);
    EXPECT_THROW(held->Dispose(), std::runtime_error);
    held->Dispose();
    held->Dispose();
    // The first Dispose throws (1), the second succeeds (2) and the third does nothing.
    EXPECT_EQ(stubborn.deactivations, 2);

    ToggleWithInput withInput;
    auto once = ActivableExtensions::ToDisposable(&withInput);
    // Unlike the plain activable, this wrapper is spent after one attempt even if that attempt
    // throws: the next Dispose is silent and the count stays at 1.
    EXPECT_THROW(once->Dispose(), std::runtime_error);
    once->Dispose();
    EXPECT_EQ(withInput.deactivations, 1);
}

}  // namespace SystemsOwnerTests
