#pragma once
// A line renderer as state: its points, widths and colours. Nothing is drawn; game code and
// tests read the values back.
#include <cstddef>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
    ENGINE_OBJECT(LineRenderer, Renderer)
public:
    int positionCount() const { return static_cast<int>(m_Positions.size()); }
    // Growing adds points at the origin; shrinking drops the last ones. Negative counts as 0.
    void SetPositionCount(int count);
    // An index outside 0..positionCount-1 is ignored.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;  // zero outside the range
    // Copies min(positionCount, out.size()) points into `out` and returns that number.
    int GetPositions(std::vector<Vector3>& out) const;
    const std::vector<Vector3>& positions() const { return m_Positions; }
    // Fills the first min(positionCount, positions.size()) points; set positionCount first.
    void SetPositions(const std::vector<Vector3>& positions);

    float startWidth() const { return m_StartWidth; }
    void SetStartWidth(float w) { m_StartWidth = w; }
    float endWidth() const { return m_EndWidth; }
    void SetEndWidth(float w) { m_EndWidth = w; }
    float widthMultiplier() const { return m_WidthMultiplier; }
    void SetWidthMultiplier(float m) { m_WidthMultiplier = m; }
    Color startColor() const { return m_StartColor; }
    void SetStartColor(const Color& c) { m_StartColor = c; }
    Color endColor() const { return m_EndColor; }
    void SetEndColor(const Color& c) { m_EndColor = c; }
    bool useWorldSpace() const { return m_UseWorldSpace; }
    void SetUseWorldSpace(bool v) { m_UseWorldSpace = v; }
    bool loop() const { return m_Loop; }
    void SetLoop(bool v) { m_Loop = v; }

private:
    std::vector<Vector3> m_Positions{Vector3(0, 0, 0), Vector3(0, 0, 1)};
    float m_StartWidth = 1.0f;
    float m_EndWidth = 1.0f;
    float m_WidthMultiplier = 1.0f;
    Color m_StartColor = Color::white();
    Color m_EndColor = Color::white();
    bool m_UseWorldSpace = true;
    bool m_Loop = false;
};

}  // namespace engine
