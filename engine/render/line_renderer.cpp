/*
 * Stores a line's points and registers its fields under their content names. The point count is
 * changed only by SetPositionCount; the other calls read or overwrite existing points and clamp or
 * ignore whatever falls outside.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/content/field_codec.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // Clamped before the cast, since -1 as a size_t would ask for an enormous vector.
    m_Positions.resize(static_cast<std::size_t>(std::max(0, count)), Vector3(0, 0, 0));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) return;
    m_Positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3(0, 0, 0);
    return m_Positions[static_cast<std::size_t>(index)];
}

int LineRenderer::GetPositions(std::vector<Vector3>& out) const {
    // The size of `out` is the limit and is never changed: with 5 points and room for 3, the first
    // 3 are copied.
    auto n = std::min(m_Positions.size(), out.size());
    std::copy_n(m_Positions.begin(), n, out.begin());
    return static_cast<int>(n);
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
    // Surplus input is dropped: 4 positions given to a 2-point line fill just those 2.
    auto n = std::min(m_Positions.size(), positions.size());
    std::copy_n(positions.begin(), n, m_Positions.begin());
}

}  // namespace engine

ENGINE_REGISTER(engine::LineRenderer, engine::Renderer, "Engine.LineRenderer",
                t.Field("m_Positions", &engine::LineRenderer::m_Positions);
                t.Field("m_StartWidth", &engine::LineRenderer::m_StartWidth);
                t.Field("m_EndWidth", &engine::LineRenderer::m_EndWidth);
                t.Field("m_WidthMultiplier", &engine::LineRenderer::m_WidthMultiplier);
                t.Field("m_StartColor", &engine::LineRenderer::m_StartColor);
                t.Field("m_EndColor", &engine::LineRenderer::m_EndColor);
                t.Field("m_UseWorldSpace", &engine::LineRenderer::m_UseWorldSpace);
                t.Field("m_Loop", &engine::LineRenderer::m_Loop))
