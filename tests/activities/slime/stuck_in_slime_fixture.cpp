/*
 * Registers TestHold as a component type on the ActionPerformerBase base.
 */
#include "tests/activities/slime/stuck_in_slime_fixture.h"

#include "engine/content/field_codec.h"

namespace SlimeTests {

ENGINE_REGISTER(TestHold, Game::Interaction::Performers::ActionPerformerBase, "SlimeTests.TestHold")

}  // namespace SlimeTests
