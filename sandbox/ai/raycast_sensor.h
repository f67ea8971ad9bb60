#pragma once
// A fan of ray casts reporting what lies ahead of an object: the centre ray, then each side's
// rays from the outermost inward; each object hit is listed once.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace Tamblin::AI::Sensors {

struct SensorData {
    float Distance = 0.0f;
    std::string Tag;
    engine::Ref<engine::Transform> Transform;
    engine::Vector3 Position;
    std::string Name;
    int Layer = 0;
    std::int64_t TimeStamp = 0;

    std::string ToString() const;
};

// Two records are one sighting when they hit the same transform.
struct SensorDataEqualityComparer {
    bool operator()(const SensorData& a, const SensorData& b) const;
    std::size_t operator()(const SensorData& data) const;
};

class IDataSensor {
public:
    virtual ~IDataSensor() = default;
    virtual std::vector<SensorData> CollectSensorData() = 0;
};

class RaycastSensor : public engine::GameBehaviour, public IDataSensor {
    ENGINE_OBJECT(RaycastSensor, engine::GameBehaviour)
public:
    std::vector<SensorData> CollectSensorData() override;

    int layerMask = 0;
    int raysPerDirection = 1;
    int maxRayDegrees = 45;
    float rayLength = 10.0f;
    float startVerticalOffset = 0.0f;
    float endVerticalOffset = 0.0f;
    // For the editor's drawing only.
    engine::Color missColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Color hitColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    float hitRadius = 0.5f;
};

}  // namespace Tamblin::AI::Sensors
