/*
 * Turns the timed positions of a drag into a capped velocity and an uncapped speed, and registers
 * the prop kinds with their fields.
 */
#include "sandbox/props/prop_kinds.h"

#include "sandbox/props/prop_touchable.h"

namespace Tamblin::QMPhysics {

void Toss::Stamp(const engine::Vector3& at, float time, bool isInitalPosition) {
    // A new drag forgets the last throw; position and time are still stored below as the base of
    // the first step.
    if (isInitalPosition) {
        position_ = at;
        velocity_ = {};
        speed_ = 0;
    } else {
        // A sample that comes too early leaves position and time untouched, so the next step spans
        // the whole gap. This also keeps the divisor above zero.
        if (!IntervalElapsed(time)) return;
        // Over the time that passed: a fixed interval would understate a quick flick.
        velocity_ = (at - position_) / (time - timestamp_);
        speed_ = velocity_.magnitude();
        // Moving 1.5 units in 0.075 s gives a speed of 20, past the default trigger of 15, while
        // the velocity is cut to length 10.
        if (speed_ > maxMagnitude) velocity_ = velocity_.normalized() * maxMagnitude;
    }
    position_ = at;
    timestamp_ = time;
}

ENGINE_REGISTER(Toss, void, "Tamblin.QMPhysics.Toss",
                t.Field("tossMagnitudeTrigger", &Toss::tossMagnitudeTrigger);
                t.Field("maxMagnitude", &Toss::maxMagnitude))

}  // namespace Tamblin::QMPhysics

namespace Tamblin::Props {

ENGINE_REGISTER(Drink, engine::GameBehaviour, "Tamblin.Props.Drink",
                t.Field("color1", &Drink::color1);
                t.Field("color2", &Drink::color2);
                t.Field("numDrinksRequiredToConsume", &Drink::numDrinksRequiredToConsume);
                t.Field("slurpForce", &Drink::slurpForce))
ENGINE_REGISTER(Food, engine::GameBehaviour, "Tamblin.Props.Food", t.Field("color1", &Food::color1);
                t.Field("color2", &Food::color2);
                t.Field("numBitesRequiredToConsume", &Food::numBitesRequiredToConsume);
                t.Field("biteForce", &Food::biteForce))
ENGINE_REGISTER(Guitar, engine::GameBehaviour, "Tamblin.Props.Guitar")
ENGINE_REGISTER(PropTouchable, Input::AbstractTouchable, "Tamblin.Props.PropTouchable")

}  // namespace Tamblin::Props
