/*
 * Casts a fan of rays from the object and builds a fresh list of what they hit on each call. Side
 * rays are compared by transform with what is already listed, so the first ray to reach an object
 * supplies its distance and point.
 */
#include "sandbox/ai/raycast_sensor.h"

#include <algorithm>
#include <functional>

#include "engine/content/field_codec.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Tamblin::AI::Sensors {

std::string SensorData::ToString() const {
    const std::string transform = Transform ? Transform->name() : "null";
    return "[SensorData] Name=(" + Name + "), Tag=(" + Tag + "), Transform=(" + transform +
           "), Position=(" + Position.ToString() + ")";
}

// Compares addresses, not contents: two records without a transform also count as equal.
bool SensorDataEqualityComparer::operator()(const SensorData& a, const SensorData& b) const {
    return a.Transform.get() == b.Transform.get();
}

// Hashes the same pointer that equality compares, since hashed containers need equal records to
// have equal hashes.
std::size_t SensorDataEqualityComparer::operator()(const SensorData& data) const {
    return std::hash<const void*>{}(data.Transform.get());
}

std::vector<SensorData> RaycastSensor::CollectSensorData() {
    std::vector<SensorData> found;
    auto* self = transform();
    const engine::Vector3 p = self->position();
    const engine::Vector3 forward = self->forward();
    const engine::Vector3 up = self->up();
    const engine::Vector3 origin = p + engine::Vector3(0.0f, startVerticalOffset, 0.0f);

    auto cast = [&](const engine::Vector3& d, bool onlyNew) {
        // Both offsets run along world y, whatever the object's tilt. With a start offset of 1, an
        // end offset of 0 and a length of 10, a level ray slopes down by 1 in 10. The cast length
        // stays rayLength.
        const engine::Vector3 end =
            p + d * rayLength + engine::Vector3(0.0f, endVerticalOffset, 0.0f);
        const engine::Vector3 direction = (end - origin).normalized();
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(origin, direction, hit, rayLength, layerMask)) return;
        SensorData data;
        data.Distance = hit.distance();
        data.Position = hit.point();
        data.Transform = hit.transform();
        // A hit without a transform is still reported, with empty Tag and Name and Layer 0.
        if (auto* t = hit.transform()) {
            data.Tag = t->sceneObject()->tag();
            data.Name = t->sceneObject()->name();
            data.Layer = t->sceneObject()->layer();
        }
        if (onlyNew && std::any_of(found.begin(), found.end(), [&](const SensorData& other) {
                return SensorDataEqualityComparer{}(other, data);
            }))
            return;
        found.push_back(std::move(data));
    };

    cast(forward, false);
    if (raysPerDirection >= 1) {
        // Divided as floats to keep fractions: 45 degrees over 2 rays gives a step of 22.5, so the
        // side angles are -45, -22.5, 45 and 22.5. The loop stops one step short of 0, which the
        // centre ray has covered.
        const float step =
            static_cast<float>(maxRayDegrees) / static_cast<float>(std::max(raysPerDirection, 1));
        for (int side : {-1, 1})
            for (int i = 0; i < raysPerDirection; ++i) {
                const float angle = side * (static_cast<float>(maxRayDegrees) - i * step);
                // Turning about the object's own up axis keeps the fan in the object's plane when
                // it is tilted.
                cast(engine::Quaternion::AngleAxis(angle, up) * forward, true);
            }
    }
    return found;
}

ENGINE_REGISTER(RaycastSensor, engine::GameBehaviour, "Tamblin.AI.Sensors.RaycastSensor",
                t.Field("layerMask", &RaycastSensor::layerMask);
                t.Field("raysPerDirection", &RaycastSensor::raysPerDirection);
                t.Field("maxRayDegrees", &RaycastSensor::maxRayDegrees);
                t.Field("rayLength", &RaycastSensor::rayLength);
                t.Field("startVerticalOffset", &RaycastSensor::startVerticalOffset);
                t.Field("endVerticalOffset", &RaycastSensor::endVerticalOffset);
                t.Field("missColor", &RaycastSensor::missColor);
                t.Field("hitColor", &RaycastSensor::hitColor);
                t.Field("hitRadius", &RaycastSensor::hitRadius))

}  // namespace Tamblin::AI::Sensors
