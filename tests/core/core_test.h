#pragma once
// The core tests' fixture: a fresh world, and the process-wide service map emptied after each
// test while that world is still current.
#include "core/service_container.h"
#include "tests/kit/world_test.h"

namespace coretest {

class CoreTest : public testkit::WorldTest {
protected:
    void TearDown() override { Quillmoth::Core::ServiceContainer::Reset(); }

    // Loads an empty scene in single mode, which unloads the scenes loaded before it.
    void LoadEmptyScene(const std::string& name) {
        LoadScene(name, [](engine::Scene) {});
    }
};

}  // namespace coretest
