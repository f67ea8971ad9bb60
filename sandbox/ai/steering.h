#pragma once
// The steering kit: a rectangular area that keeps agents in, circular obstacles, and the vector
// operations every steering step shares. All of it works on the heading in the ground plane (x and
// z) and leaves the height alone; angles are in radians, the heading of v is atan2(v.z, v.x).
#include <string>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace Tamblin::AI::SteeringBehaviors {

// The area, centred on the component's world position; its limits follow the object as it moves.
class AgentBounds : public engine::GameBehaviour {
    ENGINE_OBJECT(AgentBounds, engine::GameBehaviour)
public:
    enum class EdgeBehavior { Bounce = 0, Wrap = 1 };

    float XMin() const;
    float XMax() const;
    float ZMin() const;
    float ZMax() const;
    // Lower edges inside, upper edges outside; y is ignored.
    bool Contains(const engine::Vector3& position) const;

    float width = 5.0f;
    float depth = 5.0f;
};

class AgentObstacle : public engine::GameBehaviour {
    ENGINE_OBJECT(AgentObstacle, engine::GameBehaviour)
public:
    float Radius() const { return radius; }

    float radius = 4.0f;
};

struct SteeringExtensions {
    static float Angle(const engine::Vector3& v);
    // The ground-plane perpendicular.
    static engine::Vector3 Perp(const engine::Vector3& v);
    // On which side of v the other vector points: -1 or +1 (straight along counts as +1).
    static int Sign(const engine::Vector3& v, const engine::Vector3& other);
};

// Each changes the vector in place and keeps its y.
struct SteeringUtils {
    static void TruncateVector(engine::Vector3& v, float maxMagnitude);
    static void SetVectorAngle(engine::Vector3& v, float angle);
    static void SetVectorMagnitude(engine::Vector3& v, float value);
};

// Keeps a position (and the velocity that carries it) inside the area, x and z only.
void WrapInBounds(const AgentBounds& bounds, engine::Vector3& position);
void BounceInBounds(const AgentBounds& bounds, engine::Vector3& position,
                    engine::Vector3& velocity);
// An agent's edge step: wrap, then bounce, by its behaviour. Without an area it skips its edges,
// saying so once (`reported` remembers it) in an error naming the agent.
void KeepInBounds(const AgentBounds* bounds, AgentBounds::EdgeBehavior edge,
                  engine::Vector3& position, engine::Vector3& velocity, bool& reported,
                  const std::string& agent);

// Squared lengths below this count as no motion: nothing to turn toward.
inline constexpr float kMovingSqrMagnitude = 1e-10f;

}  // namespace Tamblin::AI::SteeringBehaviors
