#pragma once
// Something others aim at: cameras, heroes walking to it, drags snapping to it.
namespace engine {
class Transform;
}

namespace Core::Interfaces {

class ITargetable {
public:
    virtual ~ITargetable() = default;
    virtual engine::Transform* Transform() const = 0;
};

}  // namespace Core::Interfaces
