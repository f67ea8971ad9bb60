// The environment system's probe reaches renderers through their locators.
#include "levels/environment/environment_system.h"

#include <gtest/gtest.h>

#include "engine/di/di_container.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "tests/kit/world_test.h"

namespace {

using Game::Levels::Internal::Systems::Environment::EnvironmentSystem;
using Game::Levels::Internal::Systems::Environment::Components::ReflectionProbeLocator;
using Game::Levels::Internal::Systems::Environment::Interfaces::IEnvironmentSystem;

// Each located object gets its own container, so one test can cover both a bound and an unbound
// environment.
class EnvironmentSystemTest : public testkit::WorldTest {
protected:
    engine::Renderer* MakeLocated(engine::DiContainer& container) {
        auto* go = engine::SceneObject::Create("Rock");
        // The object stays inactive until the renderer is set and the injection is done, so the
        // locator has both by the time it becomes active.
        go->SetActive(false);
        auto* renderer = go->AddComponent<engine::Renderer>();
        auto* locator = go->AddComponent<ReflectionProbeLocator>();
        locator->SetRenderer(renderer);
        container.Inject(*locator);
        go->SetActive(true);
        return renderer;
    }
};

TEST_F(EnvironmentSystemTest, LocatorAnchorsItsRendererAtTheProbe) {
    auto* probe = Spawn<engine::ReflectionProbe>("Probe");
    auto* environment = Spawn<EnvironmentSystem>("Environment");
    environment->SetReflectionProbe(probe);
    engine::DiContainer container;
    // The cast picks the interface's own pointer out of the component, to match the type it is
    // bound under.
    container.Bind<IEnvironmentSystem>().FromInstance(
        static_cast<IEnvironmentSystem*>(environment));
    EXPECT_EQ(MakeLocated(container)->probeAnchor(), probe->transform());
    // No surface was given, so the getter returns null.
    EXPECT_EQ(environment->NavMeshSurface(), nullptr);

    // With nothing bound, the locator leaves the anchor null and logs a warning instead of
    // failing.
    engine::DiContainer empty;
    EXPECT_EQ(MakeLocated(empty)->probeAnchor(), nullptr);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "IEnvironmentSystem not located in scene"));
}

}  // namespace
