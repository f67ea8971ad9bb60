#pragma once
// The core tests' fixture: a fresh world, which brings its own empty service map.
#include "tests/kit/world_test.h"

namespace coretest {

class CoreTest : public testkit::WorldTest {
protected:
    // Loads an empty scene in single mode, which unloads the scenes loaded before it.
    void LoadEmptyScene(const std::string& name) {
        LoadScene(name, [](engine::Scene) {});
    }
};

}  // namespace coretest
