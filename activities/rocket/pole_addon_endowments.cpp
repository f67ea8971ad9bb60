/*
 * Registers the two endowment classes with the engine under full dotted type names and lists their
 * fields by key. There is no run-time logic here; the filled objects reach an add-on through its
 * Init.
 */
#include "activities/rocket/pole_addon_endowments.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Activities::Rocket {

using Pole = CharacterInteractWithPoleAddonEndowment;
using Pibbo = PibboInteractWithPoleAddonEndowment;

// Each key is a string apart from the C++ member it points to, so renaming a member leaves the key
// as it was, and a new member needs its own line here to be registered. The entries are statements
// parted by semicolons inside a macro argument; commas stand only within the calls' parentheses,
// where the preprocessor does not split them.
ENGINE_REGISTER(CharacterInteractWithPoleAddonEndowment,
                ::Game::Interaction::Endowments::ActionPerformerAddonEndowment,
                "Tamblin.Activities.Rocket.CharacterInteractWithPoleAddonEndowment",
                t.Field("OnTapAction", &Pole::OnTapAction);
                t.Field("FlyToAction", &Pole::FlyToAction);
                t.Field("GoToAction", &Pole::GoToAction);
                t.Field("OnDraggedAction", &Pole::OnDraggedAction);
                t.Field("CaptureAction", &Pole::CaptureAction);
                t.Field("OnCapturedAction", &Pole::OnCapturedAction);
                t.Field("AirCarryAnimationParameter", &Pole::AirCarryAnimationParameter);
                t.Field("PoleActorReference", &Pole::PoleActorReference))

ENGINE_REGISTER(PibboInteractWithPoleAddonEndowment,
                ::Game::Interaction::Endowments::ActionPerformerAddonEndowment,
                "Tamblin.Activities.Rocket.PibboInteractWithPoleAddonEndowment",
                t.Field("OnTapAction", &Pibbo::OnTapAction);
                t.Field("FlyToAction", &Pibbo::FlyToAction);
                t.Field("CaptureAction", &Pibbo::CaptureAction);
                t.Field("CelebrateAnimation", &Pibbo::CelebrateAnimation);
                t.Field("PibboReference", &Pibbo::PibboReference);
                t.Field("TargetPositionReference", &Pibbo::TargetPositionReference);
                t.Field("WheelActorName", &Pibbo::WheelActorName);
                t.Field("PoleActorName", &Pibbo::PoleActorName);
                t.Field("WheelAffordanceToActivate", &Pibbo::WheelAffordanceToActivate))

}  // namespace Tamblin::Activities::Rocket
