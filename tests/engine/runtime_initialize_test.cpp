/*
 * Registers plain functions as start-up hooks at two points, then runs each point and checks which
 * hooks were called, in what order, and what was logged when some threw. The hooks report through
 * one shared vector, and they stay registered from test to test, so the vector must be emptied
 * before each run that is compared.
 */
#include "engine/app/runtime_initialize.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/kit/world_test.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

std::vector<std::string> calls;

void First() {
    calls.push_back("First");
}
void Throws() {
    calls.push_back("Throws");
    throw std::runtime_error("hook broke");
}
void ThrowsOddly() {
    calls.push_back("ThrowsOddly");
    // An int does not derive from std::exception, so it carries no message to log.
    throw 7;
}
void Last() {
    calls.push_back("Last");
}
void Later() {
    calls.push_back("Later");
}

// Declared out of order across the two points on purpose: each point keeps its own order.
ENGINE_RUNTIME_INITIALIZE(BeforeSceneLoad, First)
ENGINE_RUNTIME_INITIALIZE(AfterSceneLoad, Later)
ENGINE_RUNTIME_INITIALIZE(BeforeSceneLoad, Throws)
ENGINE_RUNTIME_INITIALIZE(BeforeSceneLoad, ThrowsOddly)
ENGINE_RUNTIME_INITIALIZE(BeforeSceneLoad, Last)

}  // namespace

class RuntimeInitializeTest : public testkit::WorldTest {
protected:
    void SetUp() override { calls.clear(); }
};

TEST_F(RuntimeInitializeTest, RunsOnlyThatPointsHooksInDeclarationOrder) {
    // Listing the names calls no hook, or the exact match after Run would fail.
    EXPECT_THAT(RuntimeInitialize::Names(RuntimeInitialize::When::BeforeSceneLoad),
                ElementsAre("First", "Throws", "ThrowsOddly", "Last"));
    RuntimeInitialize::Run(RuntimeInitialize::When::BeforeSceneLoad);
    EXPECT_THAT(calls, ElementsAre("First", "Throws", "ThrowsOddly", "Last"));

    calls.clear();
    RuntimeInitialize::Run(RuntimeInitialize::When::AfterSceneLoad);
    EXPECT_THAT(calls, ElementsAre("Later"));
}

TEST_F(RuntimeInitializeTest, AThrowingHookIsLoggedAsAnExceptionAndTheRestStillRun) {
    RuntimeInitialize::Run(RuntimeInitialize::When::BeforeSceneLoad);
    EXPECT_EQ(calls.back(), "Last");
    // One entry for each of the two throwing hooks.
    EXPECT_EQ(log.Count(LogType::Exception), 2) << log.Dump();
    EXPECT_TRUE(log.Has(LogType::Exception, "std::runtime_error: hook broke")) << log.Dump();
    // With no message to quote, the entry names the hook instead.
    EXPECT_TRUE(log.Has(LogType::Exception,
                        "std::runtime_error: start-up hook ThrowsOddly threw something that is "
                        "not an exception"))
        << log.Dump();
}
