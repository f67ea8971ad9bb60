/*
 * Fills triangles and quads by finding, for each pixel row, the run of pixels whose centres lie
 * inside the shape. The entry points drop unusable targets and non-finite positions, then
 * Gradients describes the vertex inputs as a value at vertex 0 plus a change per pixel in x and y.
 * ScanConvex walks the rows and hands spans to the ShaderPass in batches. The target's rowBegin
 * and rowEnd can limit a call to one band of rows.
 */
#include "engine/render/rasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Four colour channels, two pairs of texture coordinates and a three-part position. ToArray and
// FromArray must keep the same order and this count.
constexpr int kInputs = 11;

void ToArray(const FragmentInput& in, float* out) {
    out[0] = in.color.r, out[1] = in.color.g, out[2] = in.color.b, out[3] = in.color.a;
    out[4] = in.uv0.x, out[5] = in.uv0.y, out[6] = in.uv1.x, out[7] = in.uv1.y;
    out[8] = in.position.x, out[9] = in.position.y, out[10] = in.position.z;
}

FragmentInput FromArray(const float* a) {
    return {{a[0], a[1], a[2], a[3]}, {a[4], a[5]}, {a[6], a[7]}, {a[8], a[9], a[10]}};
}

bool Finite(const RasterVertex& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Pixel index of the first centre at or right of x, limited so the conversion stays defined.
int FirstCentreAtOrAfter(float x, int limit) {
    // With x at 2.3 this gives 2, whose centre is 2.5; exactly 2.5 also gives 2, while 2.6 gives
    // 3. Clamping comes before the cast because converting an out-of-range float to int is
    // undefined.
    float c = std::ceil(std::clamp(x - 0.5f, -1.0f, static_cast<float>(limit) + 1.0f));
    return std::clamp(static_cast<int>(c), 0, limit);
}

// Scans a convex polygon whose inputs are one plane, given by vertex 0 and the gradients.
void ScanConvex(const RasterTarget& target, const ShaderPass& pass, const RasterVertex* v, int n,
                const float* a0, const float* ddx, const float* ddy) {
    float ymin = v[0].y, ymax = v[0].y;
    for (int i = 1; i < n; ++i) ymin = std::min(ymin, v[i].y), ymax = std::max(ymax, v[i].y);
    // A negative rowEnd means down to the bottom of the target.
    const int rowEnd = target.rowEnd < 0 ? target.height : std::min(target.rowEnd, target.height);
    const int row0 = std::max(FirstCentreAtOrAfter(ymin, target.height), target.rowBegin);
    const int row1 = std::min(FirstCentreAtOrAfter(ymax, target.height), rowEnd);
    if (row0 >= row1) return;

    // Edges with their lower end first, so both polygons sharing an edge cross it alike.
    struct Edge {
        float xa, ya, xb, yb, slope;
    };
    // Callers pass 3 or 4 vertices, so four entries are enough.
    Edge edges[4];
    int edgeCount = 0;
    for (int i = 0; i < n; ++i) {
        const RasterVertex& p = v[i];
        const RasterVertex& q = v[(i + 1) % n];
        // A level edge would divide by zero in the slope, and its neighbours already mark the ends
        // of the row.
        if (p.y == q.y) continue;
        const RasterVertex& lo = p.y < q.y ? p : q;
        const RasterVertex& hi = p.y < q.y ? q : p;
        edges[edgeCount++] = {lo.x, lo.y, hi.x, hi.y, (hi.x - lo.x) / (hi.y - lo.y)};
    }

    // The rows go to the pass in batches, so it may share their set-up (kept per thread, so a
    // polygon does not clear them first).
    constexpr int kBatch = 64;
    thread_local FragmentSpan spans[kBatch];
    thread_local SpanTarget targets[kBatch];
    int batched = 0;
    float start[kInputs];
    for (int row = row0; row < row1; ++row) {
        const float yc = static_cast<float>(row) + 0.5f;
        float xl = 0.0f, xr = 0.0f;
        bool any = false;
        for (int e = 0; e < edgeCount; ++e) {
            const Edge& E = edges[e];
            // The lower end counts and the upper one does not, so a centre level with a vertex
            // between two stacked edges meets one of them, not both.
            if (yc < E.ya || yc >= E.yb) continue;
            const float x = E.xa + (yc - E.ya) * E.slope;
            // A convex shape crosses a row in one stretch, so the least and greatest crossings
            // bound it whichever way the vertices wind.
            if (!any)
                xl = xr = x, any = true;
            else
                xl = std::min(xl, x), xr = std::max(xr, x);
        }
        if (!any) continue;
        const int px0 = FirstCentreAtOrAfter(xl, target.width);
        // The right end is exclusive. Crossings at 2.3 and 5.5 fill pixels 2 to 4, and pixel 5,
        // centred on the edge, falls to the neighbour on the right, so shared edges are not drawn
        // twice.
        const int px1 = FirstCentreAtOrAfter(xr, target.width);
        if (px0 >= px1) continue;
        const float dx = static_cast<float>(px0) + 0.5f - v[0].x;
        const float dy = yc - v[0].y;
        // Computed from vertex 0 for each row instead of added up row by row, so rounding does not
        // build up and a band starting midway gets the same values.
        for (int k = 0; k < kInputs; ++k) start[k] = a0[k] + ddx[k] * dx + ddy[k] * dy;
        FragmentSpan& span = spans[batched];
        span.x = px0;
        span.y = row;
        span.count = px1 - px0;
        span.start = FromArray(start);
        span.step = FromArray(ddx);
        targets[batched++] = {
            target.pixels + static_cast<std::size_t>(row) * static_cast<std::size_t>(target.width) +
                static_cast<std::size_t>(px0),
            target.sRGB};
        if (batched == kBatch) pass.ShadeSpans(spans, targets, batched), batched = 0;
    }
    // Sends the last, partly filled batch; without it up to 63 rows would be missing.
    if (batched > 0) pass.ShadeSpans(spans, targets, batched);
}

// Gradients of the inputs over the plane of three vertices; false when they are collinear.
bool Gradients(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, float* a0,
               float* ddx, float* ddy) {
    const double x1 = b.x - a.x, y1 = b.y - a.y, x2 = c.x - a.x, y2 = c.y - a.y;
    // Twice the signed area. For (0,0), (4,0), (0,2) it is 8, and an input of 0, 8, 4 at those
    // corners gives ddx 2 and ddy 2. Reversed winding flips both numerator and area, so the
    // gradients stay the same.
    const double area = x1 * y2 - x2 * y1;
    // Written as a negated comparison so that a NaN area is rejected too.
    if (!(std::abs(area) > 1e-12)) return false;
    float fa[kInputs], fb[kInputs], fc[kInputs];
    ToArray(a.in, fa), ToArray(b.in, fb), ToArray(c.in, fc);
    for (int k = 0; k < kInputs; ++k) {
        const double d1 = fb[k] - fa[k], d2 = fc[k] - fa[k];
        a0[k] = fa[k];
        ddx[k] = static_cast<float>((d1 * y2 - d2 * y1) / area);
        ddy[k] = static_cast<float>((d2 * x1 - d1 * x2) / area);
    }
    return true;
}

bool Valid(const RasterTarget& t) {
    return t.pixels && t.width > 0 && t.height > 0;
}

// In a parallelogram both pairs of opposite corners have the same sum: for x values 0, 4, 5, 1 it
// is 0 + 5 = 4 + 1. The inputs must pass the same test, otherwise the fourth corner would lie off
// the plane taken from the first three.
bool IsParallelogram(std::span<const RasterVertex, 4> q) {
    auto near = [](float p, float r, float s, float t) {
        const float d = (p + r) - (s + t);
        // The tolerance grows with the values but never drops below 1e-5, so sums near zero still
        // compare.
        const float scale = std::max({1.0f, std::abs(p), std::abs(r), std::abs(s), std::abs(t)});
        return std::abs(d) <= 1e-5f * scale;
    };
    if (!near(q[0].x, q[2].x, q[1].x, q[3].x) || !near(q[0].y, q[2].y, q[1].y, q[3].y))
        return false;
    float f[4][kInputs];
    for (int i = 0; i < 4; ++i) ToArray(q[i].in, f[i]);
    for (int k = 0; k < kInputs; ++k)
        if (!near(f[0][k], f[2][k], f[1][k], f[3][k])) return false;
    return true;
}

}  // namespace

void RasterizeTriangle(const RasterTarget& target, const ShaderPass& pass, const RasterVertex& a,
                       const RasterVertex& b, const RasterVertex& c) {
    if (!Valid(target) || !Finite(a) || !Finite(b) || !Finite(c)) return;
    float a0[kInputs], ddx[kInputs], ddy[kInputs];
    if (!Gradients(a, b, c, a0, ddx, ddy)) return;
    const RasterVertex v[3] = {a, b, c};
    ScanConvex(target, pass, v, 3, a0, ddx, ddy);
}

void RasterizeQuad(const RasterTarget& target, const ShaderPass& pass,
                   std::span<const RasterVertex, 4> quad) {
    if (!Valid(target)) return;
    // Checked for the whole quad first, so one bad corner drops it all instead of leaving half
    // drawn.
    for (const auto& v : quad)
        if (!Finite(v)) return;
    if (IsParallelogram(quad)) {
        float a0[kInputs], ddx[kInputs], ddy[kInputs];
        if (Gradients(quad[0], quad[1], quad[2], a0, ddx, ddy)) {
            ScanConvex(target, pass, quad.data(), 4, a0, ddx, ddy);
            return;
        }
    }
    // Both halves share the diagonal from corner 0 to corner 2, and the scan's edge rules give
    // each centre on it to one half. Each half gets its own gradients, so inputs may bend along
    // that line.
    RasterizeTriangle(target, pass, quad[0], quad[1], quad[2]);
    RasterizeTriangle(target, pass, quad[2], quad[3], quad[0]);
}

}  // namespace engine
