#pragma once
// The slime lab's one slime colour: a run-time material every user of the pack scene shares.
#include "core/events/delegate.h"
#include "engine/math/color.h"

namespace engine {
class Material;
}

namespace Tamblin::Activities::RevavEzadi::Shared {

class IRevavEzadiProvider {
public:
    using OnSlimeUpdatedDelegate = Quillmoth::Core::Delegate<engine::Material*>;

    virtual ~IRevavEzadiProvider() = default;
    virtual engine::Material* SharedSlimeMaterial() const = 0;
    virtual engine::Color SlimeColor() const = 0;
    virtual void AddOnSlimeUpdated(OnSlimeUpdatedDelegate handler) = 0;
    virtual void RemoveOnSlimeUpdated(const OnSlimeUpdatedDelegate& handler) = 0;
    virtual void SetSharedMaterialColor(const engine::Color& color) = 0;
};

}  // namespace Tamblin::Activities::RevavEzadi::Shared
