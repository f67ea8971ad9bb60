/*
 * Measures a rectangle around a component and supplies the vector steps that hold an agent inside
 * it. The length and angle helpers work in polar form: they read the heading or the length, then
 * rebuild x and z from cosine and sine. KeepInBounds chooses the edge rule for an agent's step.
 */
#include "sandbox/ai/steering.h"

#include <cmath>

#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/scene/transform.h"

namespace Tamblin::AI::SteeringBehaviors {

float AgentBounds::XMin() const {
    return transform()->position().x - width / 2.0f;
}
float AgentBounds::XMax() const {
    return transform()->position().x + width / 2.0f;
}
float AgentBounds::ZMin() const {
    return transform()->position().z - depth / 2.0f;
}
float AgentBounds::ZMax() const {
    return transform()->position().z + depth / 2.0f;
}

// With width 5 centred on 0, x = -2.5 is inside and 2.5 is not, so an agent that BounceInBounds
// has just set on XMax counts as outside.
bool AgentBounds::Contains(const engine::Vector3& position) const {
    const float xMin = XMin(), zMin = ZMin();
    return position.x >= xMin && position.x < xMin + (XMax() - xMin) && position.z >= zMin &&
           position.z < zMin + (ZMax() - zMin);
}

// A zero vector gives 0, the +x heading, so SetVectorMagnitude turns it into (value, 0, 0).
float SteeringExtensions::Angle(const engine::Vector3& v) {
    return std::atan2(v.z, v.x);
}

engine::Vector3 SteeringExtensions::Perp(const engine::Vector3& v) {
    return {-v.z, 0.0f, v.x};
}

// Perp turns +x into +z, so for v = (1, 0, 0) an other of (0, 0, -1) gives -1. Straight backwards
// has a dot product of 0 and gives +1.
int SteeringExtensions::Sign(const engine::Vector3& v, const engine::Vector3& other) {
    return engine::Vector3::Dot(Perp(v), other) < 0.0f ? -1 : 1;
}

// Keeps the heading: (3, 0, 4) capped at 2 becomes (1.2, 0, 1.6).
void SteeringUtils::TruncateVector(engine::Vector3& v, float maxMagnitude) {
    if (v.sqrMagnitude() <= maxMagnitude * maxMagnitude) return;
    const float angle = SteeringExtensions::Angle(v);
    v.x = std::cos(angle) * maxMagnitude;
    v.z = std::sin(angle) * maxMagnitude;
}

void SteeringUtils::SetVectorAngle(engine::Vector3& v, float angle) {
    const float length = v.magnitude();
    v.x = std::cos(angle) * length;
    v.z = std::sin(angle) * length;
}

void SteeringUtils::SetVectorMagnitude(engine::Vector3& v, float value) {
    const float angle = SteeringExtensions::Angle(v);
    v.x = std::cos(angle) * value;
    v.z = std::sin(angle) * value;
}

// The overshoot is dropped: with limits of -2.5 and 2.5, x = 2.7 lands on -2.5, not -2.3. The
// tests are strict, so a position just set on one edge is not sent back by the next test.
void WrapInBounds(const AgentBounds& bounds, engine::Vector3& position) {
    if (position.x > bounds.XMax()) position.x = bounds.XMin();
    if (position.x < bounds.XMin()) position.x = bounds.XMax();
    if (position.z > bounds.ZMax()) position.z = bounds.ZMin();
    if (position.z < bounds.ZMin()) position.z = bounds.ZMax();
}

// The position is put back on the edge as well; left outside, it could meet the same test next
// frame and have its velocity flipped again.
void BounceInBounds(const AgentBounds& bounds, engine::Vector3& position,
                    engine::Vector3& velocity) {
    if (position.x > bounds.XMax()) {
        position.x = bounds.XMax();
        velocity.x = -velocity.x;
    }
    if (position.x < bounds.XMin()) {
        position.x = bounds.XMin();
        velocity.x = -velocity.x;
    }
    if (position.z > bounds.ZMax()) {
        position.z = bounds.ZMax();
        velocity.z = -velocity.z;
    }
    if (position.z < bounds.ZMin()) {
        position.z = bounds.ZMin();
        velocity.z = -velocity.z;
    }
}

void KeepInBounds(const AgentBounds* bounds, AgentBounds::EdgeBehavior edge,
                  engine::Vector3& position, engine::Vector3& velocity, bool& reported,
                  const std::string& agent) {
    if (!bounds) {
        if (!reported)
            engine::Debug::LogError(agent +
                                    " has no Bounds and does not ignore them; it keeps no "
                                    "edges");
        // The flag belongs to the caller, so each agent reports for itself. Nothing here clears
        // it.
        reported = true;
        return;
    }
    if (edge == AgentBounds::EdgeBehavior::Wrap) WrapInBounds(*bounds, position);
    if (edge == AgentBounds::EdgeBehavior::Bounce) BounceInBounds(*bounds, position, velocity);
}

ENGINE_REGISTER(AgentBounds, engine::GameBehaviour, "Tamblin.AI.SteeringBehaviors.AgentBounds",
                t.Field("width", &AgentBounds::width);
                t.Field("depth", &AgentBounds::depth))
ENGINE_REGISTER(AgentObstacle, engine::GameBehaviour, "Tamblin.AI.SteeringBehaviors.AgentObstacle",
                t.Field("radius", &AgentObstacle::radius))

}  // namespace Tamblin::AI::SteeringBehaviors
