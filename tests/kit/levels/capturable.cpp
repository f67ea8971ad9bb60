#include "tests/kit/levels/capturable.h"

#include "engine/content/field_codec.h"

namespace testkit::levels {

ENGINE_REGISTER(SetCapturable, Game::Interaction::Performers::ActionPerformerBase,
                "testkit.levels.SetCapturable")

}  // namespace testkit::levels
