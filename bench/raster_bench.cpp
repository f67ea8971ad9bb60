// The software rasteriser's dab throughput: brush dabs (a soft 64-pixel dab texture, a plain
// pattern) blended into a 1200-pixel sRGB render texture in batches of four, as a stroke draws
// them frame by frame, against a memcpy of the same number of bytes. Bytes per second count four
// bytes per pixel a dab covers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/loop/world.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture2d.h"

namespace {

// Times batches of blended dabs against a plain copy, with DabBytes sizing both loops so that
// their byte rates compare directly. The canvas is made active and cleared once, outside the
// timing, and later batches blend over what earlier ones left. Each batch sets up its own matrix
// and pass before its quads and restores the matrix afterwards.
constexpr int kCanvas = 1200;
constexpr float kHalf = 0.02f;  // a dab 48 pixels across
constexpr int kDabsPerBatch = 4;

// The side is 2 × 0.02 × 1200 = 48 pixels, so a batch comes to about 48 × 48 × 4 × 4 = 36,864
// bytes.
double DabBytes() {
    const double side = 2.0 * kHalf * kCanvas;
    return side * side * 4.0 * kDabsPerBatch;
}

void SoftDab(engine::Texture2D& dab) {
    dab.Reinitialize(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Texel centres map to -1..1: column 0 gives -0.984 and column 63 gives 0.984. Corners
            // lie about 1.39 from the centre, so the clamp below keeps their alpha at 0.
            const float dx = (x + 0.5f) / 32 - 1, dy = (y + 0.5f) / 32 - 1;
            const float a = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            dab.SetPixel(x, y, engine::Color(1, 1, 1, a));
        }
    dab.Apply();
}

void BM_BrushDabs(benchmark::State& state) {
    engine::World world;
    engine::RenderTexture canvas(kCanvas, kCanvas);
    engine::RenderTexture::SetActive(&canvas);
    engine::GL::Clear(false, true, engine::Color::white());
    engine::Texture2D dab;
    SoftDab(dab);
    engine::Texture2D white(1, 1);
    white.SetPixel(0, 0, engine::Color::white());
    white.Apply();
    auto* brush = engine::Material::Create(std::string(engine::BuiltinShaders::kPaintBrush));
    brush->SetMainTexture(&dab);
    brush->SetTexture("_PatternTex", &white);
    float x = 0.1f;
    for (auto _ : state) {
        engine::GL::PushMatrix();
        engine::GL::LoadOrtho();
        brush->SetPass(0);
        engine::GL::Begin(engine::GL::QUADS);
        engine::GL::Color(engine::Color(0.2f, 0.4f, 0.8f, 1));
        for (int i = 0; i < kDabsPerBatch; ++i) {
            // x runs from 0.1 to just past 0.9 and y stays within 0.2 to 0.8, so no dab is cut by
            // the canvas edge and the full byte count holds.
            x = x > 0.9f ? 0.1f : x + 0.005f;
            const float y = 0.5f + 0.3f * std::sin(x * 20);
            const float c[4][2] = {{x - kHalf, y + kHalf},
                                   {x + kHalf, y + kHalf},
                                   {x + kHalf, y - kHalf},
                                   {x - kHalf, y - kHalf}};
            const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            for (int k = 0; k < 4; ++k) {
                // Set 0 spans the dab texture and set 1 carries the canvas position. Both come
                // before Vertex3, which takes the current values with it.
                engine::GL::MultiTexCoord2(0, uv[k][0], uv[k][1]);
                engine::GL::MultiTexCoord2(1, c[k][0], c[k][1]);
                engine::GL::Vertex3(c[k][0], c[k][1], 0);
            }
        }
        engine::GL::End();
        engine::GL::PopMatrix();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * DabBytes()));
}
BENCHMARK(BM_BrushDabs);

void BM_MemcpySameBytes(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(DabBytes());
    std::vector<unsigned char> from(n, 1), to(n);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), n);
        // Without these two barriers the compiler could drop a copy whose result is never read.
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * n));
}
BENCHMARK(BM_MemcpySameBytes);

}  // namespace
