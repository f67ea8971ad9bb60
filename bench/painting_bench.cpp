// The painting engine at work on a 1200-pixel-high landscape screen (a 1200-pixel canvas).
// BM_PaintingStroke feeds one long brush stroke a point per frame, each frame drawing that
// point's dabs into the canvas as the painting manager does; its bytes per second count four
// bytes per canvas pixel its dabs cover, read against BM_MemcpySameBytes (raster_bench.cpp), a
// bare memcpy of the bytes of four such dabs, about one frame's (BM_PaintingStrokeOneByOne: the
// same with the span loops one pixel a step, as without 8-wide lanes), and against its floors,
// BM_PaintingStrokeFloorScalar and BM_PaintingStrokeFloorWide, the same dabs blended by a bare
// loop one pixel or eight pixels a step (bytes counted alike). BM_PaintingSave runs one
// whole save (composition on the rasteriser, three read-backs, three JPEG files written by the
// picture store), read against BM_PaintingBareJpeg, libjpeg-turbo encoding the same three images'
// pixels and writing the three files; both count the processor time of every thread.
#include <benchmark/benchmark.h>
#include <jpeglib.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "coloring/painting/layer_factory.h"
#include "coloring/painting/painting_helpers.h"
#include "coloring/painting/painting_save_utility.h"
#include "coloring/stores/local_coloring_gallery.h"
#include "coloring/stores/user_sticker_quality_settings.h"
#include "core/services/service_container.h"
#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/loop/world.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/color_space.h"
#include "engine/render/fragment_pass.h"
#include "engine/render/gl.h"
#include "engine/render/render_texture.h"
#include "engine/render/span_lanes.h"
#include "engine/scene/scene_object.h"

namespace {

using namespace QXV::Painting;

constexpr int kCanvas = 1200;
constexpr float kToolSize = 40;  // thousandths of the side: a dab 48 pixels across
constexpr float kToolSpacing = 5;
constexpr float kStep = 0.01f;  // how far the finger moves a frame, in canvas units

std::unique_ptr<engine::Texture2D> SoftDab() {
    auto dab = std::make_unique<engine::Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / 32 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / 32 - 1;
            const float a = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            dab->SetPixel(x, y, engine::Color(1, 1, 1, a));
        }
    dab->Apply();
    return dab;
}

// The bytes one dab of the tool covers.
double DabBytes() {
    const double side = kToolSize * 0.001 * kCanvas;
    return side * side * 4.0;
}

void PaintStroke(benchmark::State& state) {
    engine::World world;
    engine::Screen::SetResolution(1920, kCanvas, true);
    auto canvas = PaintingHelpers::CreateRenderTexture(kCanvas, kCanvas);
    auto* factory = engine::ConfigAsset::CreateInstance<LayerFactory>();
    factory->brushTemplateMaterial =
        engine::Material::Create(std::string(engine::BuiltinShaders::kPaintBrush));
    auto dab = SoftDab();
    LayerData tool;
    tool.layerType = LayerType::Brush;
    tool.texture = dab.get();
    tool.size = kToolSize;
    tool.spacing = kToolSpacing;
    tool.subTextureCount = 1;
    LayerPtr layer;
    float t = 0;
    long long dabs = 0;
    for (auto _ : state) {
        if (!layer || layer->GetRedrawCost() > 20000) {
            state.PauseTiming();
            if (layer) dabs += layer->GetRedrawCost();
            layer = factory->CreateLayer(tool, nullptr, nullptr, 1, {0.2f, 0.4f, 0.8f, 1},
                                         static_cast<float>(kCanvas), false, false);
            state.ResumeTiming();
        }
        // Back and forth across the canvas along a wave.
        t += kStep;
        float x = std::fmod(t, 1.6f);
        x = 0.1f + (x < 0.8f ? x : 1.6f - x);
        layer->AddPoint({{x, 0.5f + 0.3f * std::sin(t * 7)}, 1});
        PaintingHelpers::StartDraw(canvas.get());
        layer->DrawLayerUpdates();
        PaintingHelpers::EndDraw();
    }
    dabs += layer ? layer->GetRedrawCost() : 0;
    state.SetBytesProcessed(static_cast<int64_t>(static_cast<double>(dabs) * DabBytes()));
    state.counters["dabs_per_frame"] =
        static_cast<double>(dabs) / static_cast<double>(state.iterations());
}

void BM_PaintingStroke(benchmark::State& state) {
    PaintStroke(state);
}
BENCHMARK(BM_PaintingStroke);

// The same stroke with the span loops one pixel a step, as on processors without 8-wide lanes.
void BM_PaintingStrokeOneByOne(benchmark::State& state) {
    const bool wide = engine::span_lanes::Wide();
    engine::span_lanes::SetWide(false);
    PaintStroke(state);
    engine::span_lanes::SetWide(wide);
}
BENCHMARK(BM_PaintingStrokeOneByOne);

// The stroke's floor: the same number of dabs of the same side, along the same wave at sub-pixel
// places, blended by a bare loop into a plain 1200-pixel sRGB canvas with the brush's own
// fixed-point blend (the decode table, the 12-bit alpha mix, the encode table), the dab's soft
// alpha computed per pixel from its distance to the centre. Every pixel of the dab's square is
// blended, with no passing over. BM_PaintingStrokeFloorScalar one pixel a step,
// BM_PaintingStrokeFloorWide eight on AVX2 (skipped on processors without it).
struct FloorCanvas {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kCanvas * kCanvas, 0u);
    const engine::color_space::Tables& tables = engine::color_space::tables();
    std::vector<std::int32_t> encode = [this] {
        return std::vector<std::int32_t>(tables.linearToSrgb.begin(), tables.linearToSrgb.end());
    }();
    std::int32_t colour[3] = {engine::FixedBlend::Channel(0.2f), engine::FixedBlend::Channel(0.4f),
                              engine::FixedBlend::Channel(0.8f)};
    float t = 0;

    // The next dab's centre in pixels.
    std::pair<float, float> NextCentre() {
        t += kStep / 4;
        float x = std::fmod(t, 1.6f);
        x = 0.1f + (x < 0.8f ? x : 1.6f - x);
        return {x * kCanvas, (0.5f + 0.3f * std::sin(t * 7)) * kCanvas};
    }

    std::uint32_t BlendOne(std::uint32_t p, std::int32_t a) const {
        auto mix = [&](std::uint32_t byte, std::int32_t s) {
            const std::int32_t d = tables.srgbToFixed[byte];
            const std::int32_t m = d + (((s - d) * a + 2048) >> 12);
            return static_cast<std::uint32_t>(encode[static_cast<std::size_t>((m + 8) >> 4)]);
        };
        const auto da = static_cast<std::int32_t>(p >> 24);
        const auto alpha = static_cast<std::uint32_t>(da + (((255 - da) * a + 2048) >> 12));
        return mix(p & 255u, colour[0]) | (mix((p >> 8) & 255u, colour[1]) << 8) |
               (mix((p >> 16) & 255u, colour[2]) << 16) | (alpha << 24);
    }
    static std::int32_t SoftAlpha(float dx, float dy, float radius) {
        const float a = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy) / radius);
        return static_cast<std::int32_t>(a * 4096.0f + 0.5f);
    }
};

template <class Row>
void FloorDabs(benchmark::State& state, Row row) {
    FloorCanvas canvas;
    const double side = kToolSize * 0.001 * kCanvas;
    const float radius = static_cast<float>(side / 2);
    // The stroke's dabs a frame (its dabs_per_frame counter).
    constexpr double kDabsPerFrame = 3.45;
    double owed = 0;
    long long dabs = 0;
    for (auto _ : state) {
        for (owed += kDabsPerFrame; owed >= 1; owed -= 1, ++dabs) {
            const auto [cx, cy] = canvas.NextCentre();
            const int x0 = std::max(0, static_cast<int>(cx - radius));
            const int x1 = std::min(kCanvas, static_cast<int>(cx + radius) + 1);
            const int y0 = std::max(0, static_cast<int>(cy - radius));
            const int y1 = std::min(kCanvas, static_cast<int>(cy + radius) + 1);
            for (int y = y0; y < y1; ++y)
                row(canvas, y, x0, x1, cx, static_cast<float>(y) + 0.5f - cy, radius);
        }
        benchmark::DoNotOptimize(canvas.pixels.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(static_cast<double>(dabs) * DabBytes()));
}

void FloorRowScalar(FloorCanvas& c, int y, int x0, int x1, float cx, float dy, float radius) {
    std::uint32_t* row = c.pixels.data() + static_cast<std::size_t>(y) * kCanvas;
    for (int x = x0; x < x1; ++x)
        row[x] = c.BlendOne(row[x],
                            FloorCanvas::SoftAlpha(static_cast<float>(x) + 0.5f - cx, dy, radius));
}

void BM_PaintingStrokeFloorScalar(benchmark::State& state) {
    FloorDabs(state, FloorRowScalar);
}
BENCHMARK(BM_PaintingStrokeFloorScalar);

#if defined(__x86_64__)
// The brush's mix of one channel of eight pixels, decoded and encoded by gathers.
__attribute__((target("avx2"), always_inline)) inline __m256i FloorMixWide(
    const int* decode, const int* encode, __m256i channel, std::int32_t s, __m256i a) {
    const __m256i d =
        _mm256_i32gather_epi32(decode, _mm256_and_si256(channel, _mm256_set1_epi32(255)), 4);
    const __m256i m = _mm256_add_epi32(
        d, _mm256_srai_epi32(
               _mm256_add_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(_mm256_set1_epi32(s), d), a),
                                _mm256_set1_epi32(2048)),
               12));
    return _mm256_i32gather_epi32(
        encode, _mm256_srli_epi32(_mm256_add_epi32(m, _mm256_set1_epi32(8)), 4), 4);
}

__attribute__((target("avx2"))) void FloorRowWide(FloorCanvas& c, int y, int x0, int x1, float cx,
                                                  float dy, float radius) {
    std::uint32_t* row = c.pixels.data() + static_cast<std::size_t>(y) * kCanvas;
    const __m256 lane = _mm256_setr_ps(0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f, 7.5f);
    const __m256 dy2 = _mm256_set1_ps(dy * dy), r = _mm256_set1_ps(radius);
    const __m256 one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps();
    const __m256 scale = _mm256_set1_ps(4096.0f), half = _mm256_set1_ps(0.5f);
    const __m256i byte = _mm256_set1_epi32(255), round = _mm256_set1_epi32(2048);
    const int* decode = c.tables.srgbToFixed.data();
    const int* encode = c.encode.data();
    int x = x0;
    for (; x + 8 <= x1; x += 8) {
        const __m256 dx = _mm256_sub_ps(_mm256_add_ps(_mm256_set1_ps(static_cast<float>(x)), lane),
                                        _mm256_set1_ps(cx));
        const __m256 dist = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), dy2));
        const __m256 soft = _mm256_max_ps(zero, _mm256_sub_ps(one, _mm256_div_ps(dist, r)));
        const __m256i a = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(soft, scale), half));
        __m256i* at = reinterpret_cast<__m256i*>(row + x);
        const __m256i p = _mm256_loadu_si256(at);
        const __m256i da = _mm256_srli_epi32(p, 24);
        const __m256i alpha = _mm256_add_epi32(
            da,
            _mm256_srli_epi32(
                _mm256_add_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(byte, da), a), round), 12));
        const __m256i out = _mm256_or_si256(
            _mm256_or_si256(
                FloorMixWide(decode, encode, p, c.colour[0], a),
                _mm256_slli_epi32(
                    FloorMixWide(decode, encode, _mm256_srli_epi32(p, 8), c.colour[1], a), 8)),
            _mm256_or_si256(
                _mm256_slli_epi32(
                    FloorMixWide(decode, encode, _mm256_srli_epi32(p, 16), c.colour[2], a), 16),
                _mm256_slli_epi32(alpha, 24)));
        _mm256_storeu_si256(at, out);
    }
    for (; x < x1; ++x)
        row[x] = c.BlendOne(row[x],
                            FloorCanvas::SoftAlpha(static_cast<float>(x) + 0.5f - cx, dy, radius));
}

void BM_PaintingStrokeFloorWide(benchmark::State& state) {
    if (!__builtin_cpu_supports("avx2")) {
        state.SkipWithError("no AVX2 on this processor");
        return;
    }
    FloorDabs(state, FloorRowWide);
}
BENCHMARK(BM_PaintingStrokeFloorWide);
#endif

namespace Data = Tamblin::Activities::VorboCrayonFactory::Data;

// Keeps the images a save hands over instead of writing them.
class CapturingGallery : public Data::IColoringGallery {
public:
    Data::SingleValueEnumerator<bool> Save(const Data::GallerySaveRequest& request) override {
        images = {request.UserColor, request.UserComposite, request.UserUI};
        return Data::SingleValueEnumerator<bool>(true);
    }
    Data::SingleValueEnumerator<std::vector<Data::GalleryItem>> Get(int) override {
        return Data::SingleValueEnumerator<std::vector<Data::GalleryItem>>({});
    }
    Data::SingleValueEnumerator<Data::GalleryItem> Latest(const std::string&,
                                                          const std::string&) override {
        return Data::SingleValueEnumerator<Data::GalleryItem>(Data::GalleryItem{});
    }
    std::vector<std::shared_ptr<engine::Texture2D>> images;
};

// A main camera, a painted canvas and a page's line art: what a save starts from.
struct SaveScene {
    std::shared_ptr<engine::RenderTexture> canvas =
        PaintingHelpers::CreateRenderTexture(kCanvas, kCanvas);
    engine::Texture2D lineArt{1024, 1024};

    SaveScene() {
        auto* cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>();
        for (int y = 0; y < 1024; ++y)
            for (int x = 0; x < 1024; ++x)
                lineArt.SetPixel(
                    x, y,
                    (x / 64 + y / 64) % 2 ? engine::Color(0, 0, 0, 1) : engine::Color(0, 0, 0, 0));
        lineArt.Apply();
        engine::RenderTexture::SetActive(canvas.get());
        engine::GL::Clear(false, true, engine::Color(0.9f, 0.5f, 0.2f, 1));
        engine::RenderTexture::SetActive(nullptr);
    }
};

void BM_PaintingSave(benchmark::State& state) {
    engine::World world;
    engine::Screen::SetResolution(1920, kCanvas, true);
    auto folder = std::filesystem::temp_directory_path() / "tamblin_painting_bench";
    engine::Application::SetPersistentDataPath(folder.string());
    Quillmoth::Core::ServiceContainer::AddService<Data::IColoringGallery>(
        std::make_shared<Data::LocalColoringGallery>());
    SaveScene scene;
    world.RunFrames(1);
    int saved = 0;
    for (auto _ : state) {
        PaintingSaveUtility::Save(scene.canvas.get(), &scene.lineArt,
                                  [&saved](bool ok) { saved += ok; });
        world.Step(1.0f / 60.0f);
    }
    state.counters["saved"] = saved;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PaintingSave)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

std::vector<unsigned char> EncodeBare(const std::vector<unsigned char>& rgb, int w, int h) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row =
            const_cast<unsigned char*>(&rgb[info.next_scanline * static_cast<std::size_t>(w) * 3]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<unsigned char> bytes(out, out + size);
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

void BM_PaintingBareJpeg(benchmark::State& state) {
    // The pixels of one save's three images, as 8-bit RGB rows.
    std::vector<std::pair<std::vector<unsigned char>, std::pair<int, int>>> images;
    {
        engine::World world;
        engine::Screen::SetResolution(1920, kCanvas, true);
        auto gallery = std::make_shared<CapturingGallery>();
        Quillmoth::Core::ServiceContainer::AddService<Data::IColoringGallery>(gallery);
        SaveScene scene;
        world.RunFrames(1);
        PaintingSaveUtility::Save(scene.canvas.get(), &scene.lineArt, [](bool) {});
        world.RunFrames(1);
        for (const auto& t : gallery->images) {
            std::vector<unsigned char> rgb;
            for (const engine::Color32& c : t->GetPixels32())
                rgb.insert(rgb.end(), {c.r, c.g, c.b});
            images.push_back({std::move(rgb), {t->width(), t->height()}});
        }
    }
    auto folder = std::filesystem::temp_directory_path() / "tamblin_painting_bench_bare";
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        int i = 0;
        for (const auto& [rgb, size] : images) {
            auto bytes = EncodeBare(rgb, size.first, size.second);
            std::ofstream out(folder / (std::to_string(i++) + ".jpg"),
                              std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PaintingBareJpeg)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
