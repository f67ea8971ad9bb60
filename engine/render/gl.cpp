/*
 * Collects immediate-mode polygons and rasterizes them into the pixels of the active render
 * target. Begin picks the primitive and empties the vertex list, Vertex3 stamps the current colour
 * and coordinates on each vertex, and End hands the batch to Flush, which projects it and scans it
 * with the context's pass. Flush reads the matrices, so a change between Begin and End moves the
 * whole batch. Colour, coordinates and matrices stay on the world's context after End.
 */
#include "engine/render/gl.h"

#include <algorithm>
#include <cmath>

#include "engine/app/system_info.h"
#include "engine/loop/world.h"
#include "engine/math/vector4.h"
#include "engine/render/color_space.h"
#include "engine/render/immediate_context.h"
#include "engine/render/render_texture.h"

namespace engine {

ImmediateContext& ImmediateContext::Current() {
    return World::Current().GetSystem<ImmediateContext>();
}

void ImmediateContext::SetActive(RenderTexture* target) {
    active_ = target;
}

void ImmediateContext::Flush() {
    RenderTexture* target = active();
    const int perPrimitive = mode == GL::QUADS ? 4 : 3;
    // Rounds down to complete primitives: 10 vertices as quads give 10 / 4 * 4 = 8, and the last
    // two are dropped.
    const std::size_t whole = vertices.size() / static_cast<std::size_t>(perPrimitive) *
                              static_cast<std::size_t>(perPrimitive);
    if (!target || !pass_ || whole == 0 || target->width() <= 0 || target->height() <= 0) return;
    auto pixels = target->pixels();
    const RasterTarget out{pixels.data(), target->width(), target->height(), target->sRGB()};

    // Clip space to target pixels: -1..1 across; rows from the bottom on OpenGL, from the top
    // on back ends whose targets run top-down.
    const Matrix4x4 mvp = projection * modelview;
    const bool topDown = SystemInfo::graphicsUVStartsAtTop();
    const float w = static_cast<float>(out.width), h = static_cast<float>(out.height);
    for (std::size_t i = 0; i < whole; ++i) {
        RasterVertex& v = vertices[i];
        const Vector3 c = mvp.MultiplyPoint(Vector3(v.x, v.y, v.z));
        v.x = (c.x + 1.0f) * 0.5f * w;
        // At height 100, c.y = 0.5 lands at 75 counted from the bottom, or at 25 counted from the
        // top.
        v.y = (topDown ? 1.0f - c.y : c.y + 1.0f) * 0.5f * h;
    }
    // Before any band starts, since the bands may run on several threads and share this one pass.
    pass_->Prepare();
    auto scan = [&](const RasterTarget& band) {
        if (mode == GL::QUADS) {
            for (std::size_t i = 0; i < whole; i += 4)
                RasterizeQuad(band, *pass_, std::span<const RasterVertex, 4>(&vertices[i], 4));
        } else {
            for (std::size_t i = 0; i < whole; i += 3)
                RasterizeTriangle(band, *pass_, vertices[i], vertices[i + 1], vertices[i + 2]);
        }
    };

    // Large batches are scanned in bands of rows on several threads; each row is one thread's,
    // so every pixel still sees the polygons in order.
    float area = 0.0f, ymin = h, ymax = 0.0f;
    // Sums bounding boxes clipped to the target, so overlapping polygons count repeatedly: a
    // measure of work, not of covered pixels.
    for (std::size_t i = 0; i < whole; i += static_cast<std::size_t>(perPrimitive)) {
        float x0 = vertices[i].x, x1 = x0, y0 = vertices[i].y, y1 = y0;
        for (int k = 1; k < perPrimitive; ++k) {
            const RasterVertex& v = vertices[i + static_cast<std::size_t>(k)];
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        }
        x0 = std::clamp(x0, 0.0f, w), x1 = std::clamp(x1, 0.0f, w);
        y0 = std::clamp(y0, 0.0f, h), y1 = std::clamp(y1, 0.0f, h);
        area += (x1 - x0) * (y1 - y0);
        ymin = std::min(ymin, y0), ymax = std::max(ymax, y1);
    }
    // Pixels; below, waking threads costs more than it saves (a frame's dabs stay on one).
    constexpr float kShareFrom = 262144.0f;
    constexpr int kMinBandRows = 8;
    const int rowFirst = static_cast<int>(ymin), rowLast = static_cast<int>(std::ceil(ymax));
    const int rows = rowLast - rowFirst;
    // The negated test also sends a NaN area to the single scan; under 16 rows there are not two
    // bands of 8.
    if (!(area >= kShareFrom) || rows < 2 * kMinBandRows) {
        scan(out);
        return;
    }
    if (!workers_) workers_ = std::make_unique<RasterWorkers>();
    const int bands = std::min(workers_->bandCount() * 2, rows / kMinBandRows);
    workers_->Run(bands, [&](int b) {
        RasterTarget band = out;
        // One band's end is the next one's start by the same integer division, so no row is missed
        // or drawn twice: 50 rows in 4 bands split at 12, 25 and 37.
        band.rowBegin = rowFirst + rows * b / bands;
        band.rowEnd = rowFirst + rows * (b + 1) / bands;
        scan(band);
    });
}

void GL::PushMatrix() {
    auto& c = ImmediateContext::Current();
    c.stack.push_back({c.modelview, c.projection});
}

void GL::PopMatrix() {
    auto& c = ImmediateContext::Current();
    if (c.stack.empty()) return;
    c.modelview = c.stack.back().modelview;
    c.projection = c.stack.back().projection;
    c.stack.pop_back();
}

void GL::LoadOrtho() {
    auto& c = ImmediateContext::Current();
    // Maps x and y of 0..1 onto the whole target: x = 0.25 becomes -0.5 in clip space, then a
    // quarter of the width.
    c.projection = Matrix4x4::Ortho(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 100.0f);
    c.modelview = Matrix4x4::identity();
}

void GL::LoadIdentity() {
    ImmediateContext::Current().modelview = Matrix4x4::identity();
}

void GL::LoadProjectionMatrix(const Matrix4x4& projection) {
    ImmediateContext::Current().projection = projection;
}

void GL::MultMatrix(const Matrix4x4& m) {
    auto& c = ImmediateContext::Current();
    // The new matrix goes on the right, so it acts on vertices before those already multiplied in.
    c.modelview = c.modelview * m;
}

Matrix4x4 GL::modelview() {
    return ImmediateContext::Current().modelview;
}

void GL::SetModelview(const Matrix4x4& m) {
    ImmediateContext::Current().modelview = m;
}

void GL::Begin(int mode) {
    auto& c = ImmediateContext::Current();
    // 0 marks an unsupported mode: Vertex3 then ignores vertices and End skips Flush, as with the
    // -1 that End leaves behind.
    c.mode = mode == TRIANGLES || mode == QUADS ? mode : 0;
    c.vertices.clear();
}

void GL::End() {
    auto& c = ImmediateContext::Current();
    if (c.mode > 0) c.Flush();
    c.mode = -1;
    c.vertices.clear();
}

void GL::Color(const engine::Color& color) {
    ImmediateContext::Current().color = color;
}

void GL::TexCoord2(float x, float y) {
    ImmediateContext::Current().current.uv0 = {x, y};
}

void GL::MultiTexCoord2(int unit, float x, float y) {
    auto& c = ImmediateContext::Current();
    if (unit == 0) c.current.uv0 = {x, y};
    if (unit == 1) c.current.uv1 = {x, y};
}

void GL::Vertex3(float x, float y, float z) {
    auto& c = ImmediateContext::Current();
    if (c.mode <= 0) return;
    RasterVertex v;
    v.x = x, v.y = y, v.z = z;
    v.in = c.current;
    v.in.color = c.color;
    // Flush overwrites x and y with pixels, so the fragment inputs carry the point as given.
    v.in.position = {x, y, z};
    c.vertices.push_back(v);
}

void GL::Clear(bool /*clearDepth*/, bool clearColor, const engine::Color& backgroundColor,
               float /*depth*/) {
    RenderTexture* target = RenderTexture::active();
    if (!clearColor || !target) return;
    // Encoded once, then stored over every pixel without blending or the pass.
    const std::uint32_t p =
        color_space::Encode(color_space::tables(), backgroundColor, target->sRGB());
    auto pixels = target->pixels();
    std::fill(pixels.begin(), pixels.end(), p);
}

}  // namespace engine
