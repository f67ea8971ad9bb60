/*
 * Keeps the shadow under its caster: Follow reads the caster's position, moves and scales the
 * shadow's own transform, and hands the fade to the subclass, which colours the shadow with it,
 * using ClearColor as the far end.
 */
#include "hub/components/shadow_fade.h"

#include "engine/content/field_codec.h"
#include "engine/scene/transform.h"

namespace Tamblin::Hub {

void BlobShadowBase::SetReferencePositionTransform(engine::Transform* reference) {
    refPositionTransform = reference;
}

float BlobShadowBase::Follow() {
    auto* caster = refPositionTransform.get();
    // A real fade lies in 0 to 1, so -1 cannot be mistaken for one; the transform is left as it
    // was.
    if (!caster) return -1.0f;
    const engine::Vector3 at = caster->position();
    const float t = ShadowFade(at.y, yPosition + casterYOffset, cutOffHeight);
    // Runs from maxSize at fade 0 to minSize at fade 1: with sizes 1 and 0.2, ground 0 and cut-off
    // 2, a caster at height 0.5 gives fade 0.25 and size 0.8.
    const float size = maxSize + (minSize - maxSize) * t;
    transform()->SetLocalScale({size, size, size});
    transform()->SetPosition({at.x, yPosition, at.z});
    return t;
}

engine::Color BlobShadowBase::ClearColor() const {
    engine::Color clear = shadowColor;
    clear.a = 0.0f;
    return clear;
}

}  // namespace Tamblin::Hub

ENGINE_REGISTER(Tamblin::Hub::BlobShadowBase, engine::GameBehaviour, "Tamblin.Hub.BlobShadowBase",
                t.Field("refPositionTransform",
                        &Tamblin::Hub::BlobShadowBase::refPositionTransform);
                t.Field("shadowColor", &Tamblin::Hub::BlobShadowBase::shadowColor);
                t.Field("cutOffHeight", &Tamblin::Hub::BlobShadowBase::cutOffHeight);
                t.Field("minSize", &Tamblin::Hub::BlobShadowBase::minSize);
                t.Field("maxSize", &Tamblin::Hub::BlobShadowBase::maxSize);
                t.Field("yPosition", &Tamblin::Hub::BlobShadowBase::yPosition);
                t.Field("casterYOffset", &Tamblin::Hub::BlobShadowBase::casterYOffset);
                t.Method("SetReferencePositionTransform",
                         &Tamblin::Hub::BlobShadowBase::SetReferencePositionTransform))
