/*
 * Builds the scene that painting tests draw in and gives them two ways to paint. Paint drives the
 * manager directly, while ScreenOf turns canvas points into screen points for simulated touches.
 * SetUp mounts the content, fixes the resolution and builds the page, but leaves Init to the test,
 * which may want a fill mask; painting starts only after it. Results are read back from the
 * manager's canvas texture, one pixel at a time or as a whole snapshot.
 */
#pragma once
// A painting page as the scene holds it: an orthographic painting camera looking at a one-unit
// canvas quad, and the painting manager with the real layer factory content, initialised with a
// white page. Canvas pixels are read at canvas coordinates, (0, 0) lower left.
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "coloring/painting/layer_factory.h"
#include "coloring/painting/painting_manager.h"
#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/content/resources.h"
#include "engine/render/render_texture.h"
#include "tests/kit/world_test.h"

namespace painting_test {

using namespace QXV::Painting;

// The caller owns the texture and must keep it alive while anything draws with its raw pointer.
// Apply comes last so that it covers every pixel set.
inline std::unique_ptr<engine::Texture2D> SolidTexture(int w, int h, engine::Color c) {
    auto t = std::make_unique<engine::Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel(x, y, c);
    t->Apply();
    return t;
}

inline LayerData Tool(LayerType type, float size, float spacing = 0) {
    LayerData d;
    d.layerType = type;
    d.size = size;
    d.spacing = spacing;
    // One sub-texture means the whole dab image is used as a single strip.
    d.subTextureCount = 1;
    return d;
}

class PaintingTest : public testkit::WorldTest {
protected:
    PaintingManager* manager = nullptr;
    engine::Camera* camera = nullptr;
    engine::Renderer* canvas = nullptr;
    // Init passes the manager a bare pointer to this page, so the fixture holds it for the length
    // of the test.
    std::unique_ptr<engine::Texture2D> whitePage = SolidTexture(4, 4, engine::Color::white());

    void SetUp() override {
        // The content must be mounted before BuildPage, which loads its materials from it.
        MountContent("content");
        // Tests give some touches in raw pixels around the centre at (960, 540), so the resolution
        // has to stay fixed.
        engine::Screen::SetResolution(1920, 1080, true);
        BuildPage();
    }

    void BuildPage() {
        auto* cameraObject = engine::SceneObject::Create("PaintingCamera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        auto* canvasObject = engine::SceneObject::Create("Canvas");
        canvas = canvasObject->AddComponent<engine::Renderer>();
        canvas->SetSharedMaterial(
            engine::Resources::Load<engine::Material>("Coloring/Materials/PaintCanvas"));
        auto* managerObject = engine::SceneObject::Create("PaintingManager");
        // The object stays inactive while its references are filled in, so the manager's start-up
        // code finds them set when it is switched on.
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<PaintingManager>();
        manager->canvasRenderer = canvas;
        manager->paintingCamera = camera;
        manager->renderTextureDraw =
            engine::Resources::Load<engine::Material>("Coloring/Materials/RenderTextureDraw");
        managerObject->SetActive(true);
        Frames(1);
    }

    void Init(engine::Texture2D* fillMask = nullptr) {
        PaintingSceneInputData data;
        data.userInputTexture = whitePage.get();
        data.fillMaskTexture = fillMask;
        manager->Init(data);
    }

    int side() const { return manager->CanvasTexture()->width(); }
    // Coordinates run from 0 up to, but not including, 1. With a side of 1000, 0.5 reads column
    // 500, while 1 would ask for column 1000, one past the last. The canvas is taken as square.
    engine::Color32 At(float x, float y) const {
        return manager->CanvasTexture()->GetPixel32(
            static_cast<int>(x * static_cast<float>(side())),
            static_cast<int>(y * static_cast<float>(side())));
    }
    // The match is exact and ignores alpha, so even a faint tint counts as painted.
    static bool IsWhite(engine::Color32 c) { return c.r == 255 && c.g == 255 && c.b == 255; }
    std::vector<std::uint32_t> Snapshot() const {
        auto px = manager->CanvasTexture()->pixels();
        // Copies the pixels, so later drawing does not alter a snapshot already taken.
        return {px.begin(), px.end()};
    }
    // The screen point of a canvas point under the camera as it is.
    engine::Vector2 ScreenOf(float x, float y) const {
        // The canvas quad is centred on the world origin, so canvas (0.5, 0.5) is world (0, 0).
        engine::Vector3 s = camera->WorldToScreenPoint({x - 0.5f, y - 0.5f, 0});
        return {s.x, s.y};
    }
    // A layer of the tool drawn through the manager with the points, as a gesture would.
    LayerPtr Paint(const LayerData& tool, std::vector<PointData> points,
                   engine::Color color = {1, 0, 0, 1}) {
        // Tool and colour must be in place before CreateDrawLayer makes a layer from them. The
        // tool is copied, so the caller's own stays as it was.
        manager->SelectedLayerData = std::make_shared<LayerData>(tool);
        manager->LayerColor = color;
        LayerPtr layer = manager->CreateDrawLayer();
        // When no layer can be made, the null is returned and the undo list stays untouched.
        if (!layer) return layer;
        manager->AddLayerToUndo(layer);
        for (const PointData& p : points) {
            layer->AddPoint(p);
            manager->DrawLayer(layer);
        }
        return layer;
    }
};

}  // namespace painting_test
