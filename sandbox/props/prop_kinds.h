#pragma once
// What a prop is, beside its BaseProp: a drink or food with its particle colours, force and
// portions (counted by the figure that consumes it), or a guitar; and the throw sampler that
// turns the last moves of a drag into a velocity.
#include "engine/content/field_codec.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace Tamblin::Props {

class Drink : public engine::GameBehaviour {
    ENGINE_OBJECT(Drink, engine::GameBehaviour)
public:
    bool IsConsumed() const { return NumDrinksTakenn >= numDrinksRequiredToConsume; }

    engine::Color color1 = engine::Color::white();
    engine::Color color2 = engine::Color::black();
    int numDrinksRequiredToConsume = 1;
    int slurpForce = 5;
    int NumDrinksTakenn = 0;
};

class Food : public engine::GameBehaviour {
    ENGINE_OBJECT(Food, engine::GameBehaviour)
public:
    bool IsConsumed() const { return NumBitesTaken >= numBitesRequiredToConsume; }

    engine::Color color1 = engine::Color::white();
    engine::Color color2 = engine::Color::black();
    int numBitesRequiredToConsume = 1;
    int biteForce = 5;
    int NumBitesTaken = 0;
};

// Marks a prop as a guitar.
class Guitar : public engine::GameBehaviour {
    ENGINE_OBJECT(Guitar, engine::GameBehaviour)
};

}  // namespace Tamblin::Props

namespace Tamblin::QMPhysics {

// A tossable object's one question: is it flying from a throw?
class ITossable {
public:
    virtual ~ITossable() = default;
    virtual bool IsTossed() const = 0;
};

// Samples a dragged object's position at most every 0.05 s. The speed is the last step over the
// time that really passed since the sample before; owners compare it with the trigger, and the
// velocity they throw with is capped at maxMagnitude, so a flick past the trigger throws.
class Toss {
    ENGINE_STRUCT(Toss)
public:
    static constexpr float interval = 0.05f;

    void Stamp(const engine::Vector3& at, float time, bool isInitalPosition);
    float TossMagnitudeTrigger() const { return tossMagnitudeTrigger; }
    // Capped at maxMagnitude.
    const engine::Vector3& Velocity() const { return velocity_; }
    // The uncapped speed of the last step.
    float Speed() const { return speed_; }
    bool IsPastTrigger() const { return speed_ > tossMagnitudeTrigger; }

    float tossMagnitudeTrigger = 15.0f;
    float maxMagnitude = 10.0f;

private:
    bool IntervalElapsed(float time) const { return time - timestamp_ > interval; }

    float timestamp_ = 0;
    engine::Vector3 position_;
    engine::Vector3 velocity_;
    float speed_ = 0;
};

}  // namespace Tamblin::QMPhysics
