/*
 * Turns recorded finger points into textured quads along the path. AddPoint filters and stores
 * points; DrawDabUpdates later draws the touch-down dab, then clips each new segment to the canvas
 * surroundings and walks it in small sub-steps, placing a dab every few of them. The position,
 * step phase and last direction carry over between segments and calls, so dab spacing doesn't
 * restart at each point. ResetDrawing rewinds them together with the generator, so that the next
 * draw traces all points again.
 */
#include "coloring/painting/stroke_layer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "coloring/painting/painting_helpers.h"

namespace QXV::Painting {

namespace {

using engine::Vector2;

// Sizes and spacings in the data are thousandths of the canvas side.
constexpr float kImageUnit = 0.001f;
// Shorter vectors count as having no direction, which also avoids dividing by zero.
constexpr float kDirectionEpsilon = 0.00001f;

Vector2 UnitOrZero(Vector2 v) {
    float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length <= kDirectionEpsilon ? Vector2{0, 0} : Vector2{v.x / length, v.y / length};
}

float Distance(Vector2 a, Vector2 b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Counter-clockwise for positive degrees, as canvas y points up.
Vector2 Turn(Vector2 offset, float degrees) {
    double r = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    auto c = static_cast<float>(std::cos(r)), s = static_cast<float>(std::sin(r));
    return {offset.x * c - offset.y * s, offset.x * s + offset.y * c};
}

// A point of the line from a to b: its parameter t and 1 - t, each worked out on its own, so
// the point is exact near either end however far the other end lies.
struct LinePoint {
    double t, s;
};

// The part of the line from `a` to `b` inside the square [lo, hi] x [lo, hi]; none when the line
// misses it or an end is not finite.
std::optional<std::pair<LinePoint, LinePoint>> ClipToSquare(Vector2 a, Vector2 b, double lo,
                                                            double hi) {
    // A NaN would make each comparison below false and so pass as a line wholly inside.
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
        return std::nullopt;
    LinePoint in{0, 1}, out{1, 0};
    for (auto [from, to] : {std::pair{a.x, b.x}, std::pair{a.y, b.y}}) {
        const double p = from, q = to, d = q - p;
        // No movement on this axis means no crossing to compute: the line is inside the band or
        // misses it. A single point passed as both ends is tested this way too.
        if (d == 0) {
            if (p < lo || p > hi) return std::nullopt;
            continue;
        }
        // Going from -3 to 1 with the band 0 to 1, enter is t = 3/4, s = 1/4 and leave is t = 1, s
        // = 0.
        LinePoint enter{(lo - p) / d, (q - lo) / d}, leave{(hi - p) / d, (q - hi) / d};
        // A line running downwards meets hi first.
        if (d < 0) std::swap(enter, leave);
        if (enter.t > in.t) in = enter;
        if (leave.t < out.t) out = leave;
        if (in.t > out.t) return std::nullopt;
    }
    return std::pair{in, out};
}

}  // namespace

StrokeLayer::StrokeLayer(const LayerData& data, engine::Material* material,
                         const engine::Color& color, float canvasSide, float sizeFactor)
    : material_(material), color_(color) {
    size_ = data.size * sizeFactor * kImageUnit;
    // Never closer than one canvas pixel, when the canvas side is known.
    spacing_ = std::max(data.spacing * kImageUnit, canvasSide > 0 ? 1.0f / canvasSide : 0.0f);
    // A spacing of 0.005 gives ceil(2.38) = 3 sub-steps of about 0.00167 each, so the path bends
    // finely while a dab still comes only every third step.
    stepsPerDraw_ = std::max(1, static_cast<int>(std::ceil(spacing_ / maxStepSize)));
    stepSize_ = spacing_ / static_cast<float>(stepsPerDraw_);
    pressureModifier_ = data.pressureModifier;
    strokeRotates_ = data.strokeRotates;
    textureUVs_ = BrushTexCoords::GetTexCoordsForBrushCount(data.subTextureCount);
}

void StrokeLayer::AddPoint(const PointData& point) {
    if (!std::isfinite(point.tc.x) || !std::isfinite(point.tc.y)) return;
    // Measured from the last kept point, so a slow drag still adds a point once its small moves
    // add up to a sub-step.
    if (!points_.empty() && Distance(points_.back().tc, point.tc) < stepSize_) return;
    points_.push_back(point);
}

// The points and the remembered touch-down turn stay. Resetting the generator makes the redraw
// pick the same sub-images, and zeroing the count keeps GetRedrawCost to a single pass.
void StrokeLayer::ResetDrawing() {
    random_.Reset();
    stepPhase_ = 0;
    quadCount_ = 0;
    currentDrawIndex_ = 0;
    lastDirection_ = {0, 0};
}

void StrokeLayer::DrawDabUpdates() {
    // Also covers a layer without points, so points_[0] below exists.
    if (currentDrawIndex_ == points_.size()) return;
    if (stamp_ && currentDrawIndex_ > 0) return;  // later points are kept, never drawn
    engine::Color c = color_;
    // Works on a copy, as color_ would otherwise darken with each call.
    if (linearColor_) {
        c.r = std::pow(c.r, 2.2f);
        c.g = std::pow(c.g, 2.2f);
        c.b = std::pow(c.b, 2.2f);
    }
    PaintingHelpers::BeginQuads(material_, c);
    if (points_.size() >= 2 && strokeRotates_)
        rotation_ =
            std::atan2(points_[1].tc.y - points_[0].tc.y, points_[1].tc.x - points_[0].tc.x);
    if (currentDrawIndex_ == 0) {
        const PointData& p0 = points_[0];
        if (!firstDrawn_) {
            firstDabRotation_ = rotation_;
            firstDrawn_ = true;
        }
        // The remembered turn applies to the touch-down dab alone; the current one is put back
        // afterwards.
        float traced = rotation_;
        rotation_ = firstDabRotation_;
        // Skips the dab when its centre lies more than one size outside the canvas.
        if (ClipToSquare(p0.tc, p0.tc, -size_, 1 + size_))
            DrawQuad(p0.tc, stamp_ ? size_ * 0.5f : size_ * 0.5f * p0.pressure);
        rotation_ = traced;
        // Phase 0 went to the touch-down dab, so with three sub-steps per dab the next one falls
        // at phase 3.
        stepPhase_ = 1;
        currentDrawIndex_ = 1;
        strokePosition_ = p0.tc;
    }
    if (!stamp_)
        for (; currentDrawIndex_ < points_.size(); ++currentDrawIndex_)
            DrawClippedSegment(points_[currentDrawIndex_ - 1], points_[currentDrawIndex_]);
    PaintingHelpers::EndQuads();
}

void StrokeLayer::DrawClippedSegment(const PointData& from, const PointData& to) {
    // Only the part of the segment where a dab can touch the canvas is spaced with dabs: a drag
    // from far off the canvas would otherwise ask for dabs all the way (and, far enough, never
    // step at all in float).
    const Vector2 start = strokePosition_;
    // The margin lets dabs centred off the canvas reach into it: at pressure 2 and a pressure
    // modifier of 1, a dab's half-size equals size_.
    const double lo = -static_cast<double>(size_), hi = 1.0 + static_cast<double>(size_);
    const auto part = ClipToSquare(start, to.tc, lo, hi);
    // The exact comparison works because ClipToSquare leaves its starting 0 and 1 untouched when
    // both ends are inside.
    if (part && part->first.t == 0 && part->second.t == 1) {
        DrawLineSegment(from, to);
        return;
    }
    if (part) {
        auto at = [&](LinePoint point) {
            auto coordinate = [&](double a, double b) {
                // Measures from the nearer end to keep precision: from -3 to 1 at t = 0.75, s =
                // 0.25 this is 1 - 4 * 0.25 = 0.
                const double v = point.t <= point.s ? a + (b - a) * point.t : b - (b - a) * point.s;
                return static_cast<float>(std::clamp(v, lo, hi));
            };
            return Vector2{coordinate(start.x, to.tc.x), coordinate(start.y, to.tc.y)};
        };
        auto pressure = [&](LinePoint point) {
            return static_cast<float>(from.pressure + (to.pressure - from.pressure) * point.t);
        };
        // The position in a stays that of the recorded point, since DrawLineSegment uses it only
        // for the turn; tracing starts at strokePosition_, which must be set before the call.
        PointData a = from, b = to;
        a.pressure = pressure(part->first);
        b.tc = at(part->second);
        b.pressure = pressure(part->second);
        strokePosition_ = at(part->first);
        DrawLineSegment(a, b);
    } else {
        // Nothing to draw, but the direction is kept so that a stroke coming back bends from it.
        lastDirection_ = UnitOrZero({to.tc.x - start.x, to.tc.y - start.y});
    }
    // The stroke goes on from where the finger is.
    strokePosition_ = to.tc;
}

// Walks from strokePosition_ towards the point and stops within one sub-step of it. The next
// segment starts from that spot, not from the recorded point.
void StrokeLayer::DrawLineSegment(const PointData& from, const PointData& to) {
    Vector2 x = strokePosition_;
    const Vector2 q = to.tc;
    float hs = size_ * 0.5f;
    float hm = hs * pressureModifier_;
    float a = from.pressure * hm;
    float b = to.pressure * hm;
    // With size 0.1 and modifier 0.5, hs is 0.05 and both hm and base are 0.025, so pressure 1
    // gives a half-size of 0.05 and pressure 2 gives 0.075.
    float base = hs - hm;
    float d = Distance(x, q);
    Vector2 d0 = d <= kDirectionEpsilon ? Vector2{0, 0} : Vector2{(q.x - x.x) / d, (q.y - x.y) / d};
    rotation_ = std::atan2(q.y - from.tc.y, q.x - from.tc.x);
    auto halfSize = [&](float o) { return base + a + (b - a) * o; };
    auto remaining = [&] {
        float dx = q.x - x.x, dy = q.y - x.y;
        return dx * dx + dy * dy;
    };
    float t = 0;
    float step2 = stepSize_ * stepSize_;
    // Short segments are walked straight; longer ones bend out of the previous direction.
    if (d < curveDistanceThreshold) {
        while (remaining() > step2) {
            if (stepPhase_ % stepsPerDraw_ == 0) DrawQuad(x, halfSize(std::min(t / d, 1.0f)));
            Vector2 u = UnitOrZero({q.x - x.x, q.y - x.y});
            ++stepPhase_;
            x = {x.x + u.x * stepSize_, x.y + u.y * stepSize_};
            t += stepSize_;
            strokePosition_ = x;
        }
        lastDirection_ = d0;
        return;
    }
    Vector2 v = d0;
    bool stepped = false;
    while (remaining() > step2) {
        float o = std::min(t / d, 1.0f);
        Vector2 u = UnitOrZero({q.x - x.x, q.y - x.y});
        Vector2 prev{previousDirectionWeight * lastDirection_.x,
                     previousDirectionWeight * lastDirection_.y};
        // The weights are 0.2 * (1 - o) for the old direction and o for the target, so the path
        // leaves along the old one and soon turns. With no old direction the first pass stays in
        // place, but t still grows and the next pass moves.
        v = UnitOrZero({prev.x + o * (u.x - prev.x), prev.y + o * (u.y - prev.y)});
        if (stepPhase_ % stepsPerDraw_ == 0) DrawQuad(x, halfSize(o));
        ++stepPhase_;
        x = {x.x + v.x * stepSize_, x.y + v.y * stepSize_};
        t += stepSize_;
        strokePosition_ = x;
        stepped = true;
    }
    // Set only after the loop, because the blend needs the previous segment's direction
    // throughout.
    lastDirection_ = stepped ? v : d0;
}

void StrokeLayer::DrawQuad(Vector2 c, float h) {
    // One pick per quad, in drawing order, is what lets a redraw repeat the sub-images.
    int k = random_.Range(0, static_cast<int>(textureUVs_.size()));
    BrushTexCoords uv =
        textureUVs_.empty() ? BrushTexCoords{} : textureUVs_[static_cast<std::size_t>(k)];
    // Upper left, upper right, lower right, lower left; the position arrays below must keep this
    // order.
    const std::array<Vector2, 4> tex = {Vector2{uv.l, uv.t}, Vector2{uv.r, uv.t},
                                        Vector2{uv.r, uv.b}, Vector2{uv.l, uv.b}};
    std::array<QuadCorner, 4> q;
    if (stamp_) {
        // A stamp ignores h, so pressure doesn't change its size.
        float hh = size_ * 0.5f, p = randomRot_;
        const std::array<Vector2, 4> plain = {
            Vector2{c.x - hh, c.y + hh}, Vector2{c.x + hh, c.y + hh}, Vector2{c.x + hh, c.y - hh},
            Vector2{c.x - hh, c.y - hh}};
        // Turns the square clockwise and enlarges it: at p = hh the upper left corner lands at
        // (c.x, c.y + 2 * hh), a turn of 45 degrees.
        const std::array<Vector2, 4> sheared = {
            Vector2{c.x - hh + p, c.y + hh + p}, Vector2{c.x + hh + p, c.y + hh - p},
            Vector2{c.x + hh - p, c.y - hh - p}, Vector2{c.x - hh - p, c.y - hh + p}};
        for (std::size_t i = 0; i < 4; ++i) q[i] = {sheared[i], tex[i], plain[i]};
    } else if (strokeRotates_ && !(zeroSizeDabsFlat_ && h == 0)) {
        // The extra 90 degrees lay the long side across the stroke: moving right, rotation_ is 0
        // and the offset (h, 0) turns to (0, h).
        float angle = 90.0f + rotation_ * 57.295776f;
        // Wraps into one full turn, so -90 becomes 270.
        angle -= 360.0f * std::floor(angle / 360.0f);
        angle = std::clamp(angle, 0.0f, 360.0f);
        // The turned dab is a thin bar, an eighth as high as it is wide.
        float bar = h * 0.125f;
        const std::array<Vector2, 4> offsets = {Vector2{-h, bar}, Vector2{h, bar}, Vector2{h, -bar},
                                                Vector2{-h, -bar}};
        for (std::size_t i = 0; i < 4; ++i) {
            Vector2 o = Turn(offsets[i], angle);
            Vector2 p{c.x + o.x, c.y + o.y};
            q[i] = {p, tex[i], p};
        }
    } else {
        const std::array<Vector2, 4> corners = {
            Vector2{c.x - h, c.y + h}, Vector2{c.x + h, c.y + h}, Vector2{c.x + h, c.y - h},
            Vector2{c.x - h, c.y - h}};
        for (std::size_t i = 0; i < 4; ++i) q[i] = {corners[i], tex[i], corners[i]};
    }
    PaintingHelpers::Quad(q);
    ++quadCount_;
}

}  // namespace QXV::Painting
