#pragma once
// What the stroke and stamp layers share: the recorded points, the tracing of the path in
// sub-steps, and the dab quads. The kinds differ in which pass draws the dabs (the canvas, or
// the masking texture for colour inside the lines), whether the colour goes to linear light,
// and the dab's shape (plain, turned with the stroke, or a sheared stamp).
#include <vector>

#include "coloring/painting/brush_tex_coords.h"
#include "coloring/painting/i_layer.h"
#include "coloring/painting/layer_data.h"
#include "coloring/painting/random_instance.h"
#include "engine/math/color.h"

namespace engine {
class Material;
}

namespace QXV::Painting {

class StrokeLayer : public ILayer {
public:
    static constexpr float previousDirectionWeight = 0.2f;
    static constexpr float maxStepSize = 0.0021f;
    static constexpr float curveDistanceThreshold = 0.02f;

    void AddPoint(const PointData& point) override;
    int GetRedrawCost() const override { return quadCount_; }

    const std::vector<PointData>& points() const { return points_; }
    float size() const { return size_; }
    float spacing() const { return spacing_; }
    float stepSize() const { return stepSize_; }
    int stepsPerDraw() const { return stepsPerDraw_; }
    const engine::Color& color() const { return color_; }

protected:
    enum class DabShape { Plain, Rotating, Stamp };

    // `sizeFactor` scales the data's size (1 for strokes, 1.3 or 1.25 for stamps).
    StrokeLayer(const LayerData& data, engine::Material* material, const engine::Color& color,
                float canvasSide, float sizeFactor);

    // The dabs of the points added since the last draw.
    void DrawDabUpdates();
    // Back to the first point, as at creation.
    void ResetDrawing();

    engine::Material* material_;
    engine::Color color_;
    bool linearColor_ = false;       // the plain brush sends its colour in linear light
    bool stamp_ = false;             // only the touch-down dab is drawn, sheared
    float randomRot_ = 0;            // the stamp's shear
    bool zeroSizeDabsFlat_ = false;  // a turning brush draws a dab of no size unturned

private:
    // The part of the segment near the canvas, traced by DrawLineSegment.
    void DrawClippedSegment(const PointData& from, const PointData& to);
    void DrawLineSegment(const PointData& from, const PointData& to);
    void DrawQuad(engine::Vector2 c, float h);

    std::vector<PointData> points_;
    std::vector<BrushTexCoords> textureUVs_;
    RandomInstance random_;
    int stepsPerDraw_ = 1;
    float stepSize_ = 0;
    float size_ = 0;
    float spacing_ = 0;
    float pressureModifier_ = 0;
    bool strokeRotates_ = false;
    int stepPhase_ = 0;
    int quadCount_ = 0;
    std::size_t currentDrawIndex_ = 0;
    engine::Vector2 lastDirection_;
    engine::Vector2 strokePosition_;
    float rotation_ = 0;  // radians
    // The turn of the touch-down dab as first drawn: a stroke's first frame may hold one point,
    // while a redraw sees the second at once; the dab must not turn between the two.
    float firstDabRotation_ = 0;
    bool firstDrawn_ = false;
};

}  // namespace QXV::Painting
