// Turning a hero's actor toward a point or the main camera through its movement.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/errors.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "levels/heroes/addons/interaction_framework_actor_rotate_extensions.h"
#include "tests/levels/heroes/hero_tap_fixture.h"

namespace LevelsTests {

using namespace testkit::levels;
namespace {

using engine::Vector3;
using Game::Interaction::Extensions::InteractionFrameworkActorRotateExtensions;

class RotateExtensionsTest : public HeroTapFixture {};

TEST_F(RotateExtensionsTest, TheHeroTurnsTowardThePointOrTheCamera) {
    // The turn lasts half a second, so the task is still open at 0.45 and done at 0.55. The
    // target's height of 3 must not tilt the hero: forward has to end within one degree of plain
    // left.
    auto task =
        InteractionFrameworkActorRotateExtensions::RotateTowards(bunjo.actor, {-5, 3, 0}, 0.5f);
    Seconds(0.45);
    EXPECT_FALSE(task.IsCompleted());
    Seconds(0.1);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_LT(Vector3::Angle(bunjo.object->transform()->forward(), Vector3::left()), 1.0f);

    // The main camera stands at (0, 2, -10): behind the hero's start.
    InteractionFrameworkActorRotateExtensions::RotateTowardsCamera(bunjo.actor, *cameras);
    // No duration was passed, so the default turn has to finish within this second.
    Seconds(1.0);
    EXPECT_LT(Vector3::Angle(bunjo.object->transform()->forward(), Vector3::back()), 1.0f);

    // At the hero's own position: the zero direction, which turns nothing.
    InteractionFrameworkActorRotateExtensions::RotateTowards(bunjo.actor,
                                                             bunjo.object->transform()->position());
    // Time passes so that a turn wrongly started by the zero direction would show. Forward must
    // still be where the camera turn left it.
    Seconds(0.5);
    EXPECT_LT(Vector3::Angle(bunjo.object->transform()->forward(), Vector3::back()), 1.0f);
}

TEST_F(RotateExtensionsTest, AnActorWithoutMovementIsAnError) {
    // A bare object with only the actor on it, so the search for a movement component must fail.
    auto* actor =
        engine::SceneObject::Create("Stone")->AddComponent<Game::Interaction::Actors::Actor>();
    try {
        InteractionFrameworkActorRotateExtensions::RotateTowards(actor, Vector3::zero());
        // Reached only when the call returns normally, which keeps a missing exception from
        // passing unnoticed.
        FAIL() << "no error";
    } catch (const engine::InvalidOperationException& e) {
        // The message ends with the scene object's name; no name is set on the actor itself.
        EXPECT_EQ(std::string(e.what()), "Unable to find CharacterMovement in: Stone");
    }
}

}  // namespace
}  // namespace LevelsTests
