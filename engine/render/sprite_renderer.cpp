/*
 * Works out the world box of a sprite's quad: the sprite's own bounds are flipped first, then the
 * corners are carried through the transform and boxed.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/content/field_codec.h"
#include "engine/scene/transform.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    if (!m_Sprite) return Renderer::bounds();
    Bounds local = m_Sprite->bounds();
    Vector3 lo = local.min(), hi = local.max();
    // A flip mirrors the quad about the pivot.
    if (m_FlipX) std::tie(lo.x, hi.x) = std::pair(-hi.x, -lo.x);
    // The ends swap as they change sign, so lo stays the smaller: -1..3 becomes -3..1.
    if (m_FlipY) std::tie(lo.y, hi.y) = std::pair(-hi.y, -lo.y);
    Transform* t = transform();
    Vector3 first = t->TransformPoint(lo);
    Vector3 min = first, max = first;
    // A turn can make any corner the outermost; lo and hi alone would give a square turned 45
    // degrees a box without width.
    for (Vector3 corner : {Vector3(hi.x, lo.y, 0), Vector3(lo.x, hi.y, 0), hi}) {
        Vector3 w = t->TransformPoint(corner);
        min = Vector3::Min(min, w);
        max = Vector3::Max(max, w);
    }
    Bounds b;
    b.SetMinMax(min, max);
    return b;
}

}  // namespace engine

ENGINE_REGISTER(engine::SpriteRenderer, engine::Renderer, "Engine.SpriteRenderer",
                t.Field("m_Sprite", &engine::SpriteRenderer::m_Sprite);
                t.Field("m_Color", &engine::SpriteRenderer::m_Color);
                t.Field("m_FlipX", &engine::SpriteRenderer::m_FlipX);
                t.Field("m_FlipY", &engine::SpriteRenderer::m_FlipY))
