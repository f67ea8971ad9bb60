#pragma once
// The blob shadows' common part: a shadow that lies at a fixed height under a caster and shrinks
// and fades as the caster rises above its ground level. The fade is 0 with the caster on its
// ground level or below, 1 at the cut-off height above it or higher, linear between; a cut-off
// height of zero or less makes it a step at the ground level (never 0 / 0).
#include <algorithm>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace Tamblin::Hub {

inline float ShadowFade(float casterY, float ground, float cutOffHeight) {
    if (!(cutOffHeight > 0.0f)) return casterY > ground ? 1.0f : 0.0f;
    return std::clamp((casterY - ground) / cutOffHeight, 0.0f, 1.0f);
}

class BlobShadowBase : public engine::GameBehaviour {
    ENGINE_OBJECT(BlobShadowBase, engine::GameBehaviour)
public:
    void SetReferencePositionTransform(engine::Transform* reference);

    engine::Ref<engine::Transform> refPositionTransform;
    engine::Color shadowColor = engine::Color::white();
    float cutOffHeight = 2.0f;
    float minSize = 1.0f;
    float maxSize = 1.0f;
    float yPosition = 0.0f;
    float casterYOffset = 0.0f;

protected:
    // Scales and places the shadow under the caster; returns the fade, or a negative value
    // without a caster.
    float Follow();
    // shadowColor with alpha 0.
    engine::Color ClearColor() const;
};

}  // namespace Tamblin::Hub
