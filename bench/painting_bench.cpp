// The painting engine at work on a 1200-pixel-high landscape screen (a 1200-pixel canvas).
// BM_PaintingStroke feeds one long brush stroke a point per frame, each frame drawing that
// point's dabs into the canvas as the painting manager does; its bytes per second count four
// bytes per canvas pixel its dabs cover, read against BM_MemcpySameBytes (raster_bench.cpp), a
// bare memcpy of the bytes of four such dabs, about one frame's (BM_PaintingStrokeOneByOne: the
// same with the span loops one pixel a step, as without 8-wide lanes). BM_PaintingSave runs one
// whole save (composition on the rasteriser, three read-backs, three JPEG files written by the
// picture store), read against BM_PaintingBareJpeg, libjpeg-turbo encoding the same three images'
// pixels and writing the three files; both count the processor time of every thread.
#include <benchmark/benchmark.h>
#include <jpeglib.h>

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
