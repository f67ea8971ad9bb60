// A camera rendered into its target texture: which renderers draw, where their quads land, in
// what order, and that the picture reads back upright on every back end.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/system_info.h"
#include "engine/camera/camera.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace {

// 16 pixels to a unit: the view is 4 × 2 units round the origin, over 64 × 32 pixels.
class CameraRenderTest : public testkit::WorldTest {
protected:
    // The camera keeps a pointer to this texture, so it is a member and lives as long as the test
    // body.
    RenderTexture target{64, 32};
    Camera* camera = nullptr;
    // Owns the textures made by Solid, whose raw pointers are handed to materials and must stay
    // valid through every render of the test.
    std::vector<std::unique_ptr<Texture2D>> textures;

    void SetUp() override {
        auto* object = SceneObject::Create("Camera");
        // At z -10 the camera looks along +z, so a quad at z 0 is ten units in front of it.
        object->transform()->SetPosition({0, 0, -10});
        camera = object->AddComponent<Camera>();
        camera->SetOrthographic(true);
        // The size is half the height of the view: 2 units over 32 pixels give the 16 pixels to a
        // unit that the pixel positions below rely on.
        camera->SetOrthographicSize(1);
        camera->SetBackgroundColor(Color(0, 0, 0, 1));
        camera->SetTargetTexture(&target);
    }

    Texture2D* Solid(const Color& c, int w = 2, int h = 2) {
        auto t = std::make_unique<Texture2D>(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) t->SetPixel(x, y, c);
        // The pixels set above are uploaded for drawing by Apply.
        t->Apply();
        textures.push_back(std::move(t));
        return textures.back().get();
    }

    // Gives each quad a material and a texture of its own, so that its colour can be told apart in
    // the picture.
    Renderer* QuadAt(const char* name, Vector3 position, const Color& c) {
        auto* object = SceneObject::Create(name);
        object->transform()->SetPosition(position);
        auto* renderer = object->AddComponent<Renderer>();
        auto* material = Material::Create(std::string(BuiltinShaders::kAlphaBlend));
        material->SetMainTexture(Solid(c));
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    // Rows count upwards from the bottom of the picture, so a larger y is higher in the world.
    Color32 At(int x, int y) const { return target.GetPixel32(x, y); }
    static bool Is(Color32 p, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return p.r == r && p.g == g && p.b == b;
    }
};

TEST_F(CameraRenderTest, APlainRendererIsAUnitQuadOnItsObjectOverTheBackground) {
    QuadAt("Red", {0, 0, 0}, Color(1, 0, 0, 1));
    camera->Render();
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f) << "measured on the target";
    EXPECT_TRUE(Is(At(32, 16), 255, 0, 0));
    EXPECT_TRUE(Is(At(2, 2), 0, 0, 0));
    // The quad covers pixels 24..39 across and 8..23 up.
    EXPECT_TRUE(Is(At(24, 8), 255, 0, 0));
    EXPECT_TRUE(Is(At(39, 23), 255, 0, 0));
    // These three pixels lie just outside the left, right and top edges, so a quad off by a single
    // pixel fails.
    EXPECT_TRUE(Is(At(23, 16), 0, 0, 0));
    EXPECT_TRUE(Is(At(40, 16), 0, 0, 0));
    EXPECT_TRUE(Is(At(32, 24), 0, 0, 0));
}

TEST_F(CameraRenderTest, OnlyEnabledRenderersOnActiveObjectsOfTheMaskDraw) {
    // At 16 pixels to a unit round pixel 32, x -1.5 lands on pixel 8 and x 1.5 on pixel 56. Each
    // excluded quad thus has a pixel to itself.
    QuadAt("Layered", {-1.5f, 0, 0}, Color(0, 1, 0, 1))->sceneObject()->SetLayer(8);
    QuadAt("Disabled", {0, 0, 0}, Color(0, 1, 0, 1))->SetEnabled(false);
    QuadAt("Inactive", {1.5f, 0, 0}, Color(0, 1, 0, 1))->sceneObject()->SetActive(false);
    // A renderer without a material draws nothing, and it must not disturb the render.
    SceneObject::Create("NoMaterial")->AddComponent<Renderer>();
    // Every layer bit is set except bit 8, which hides the layered quad alone.
    camera->SetCullingMask(~(1 << 8));
    camera->Render();
    for (int x : {8, 32, 56}) EXPECT_TRUE(Is(At(x, 16), 0, 0, 0)) << x;
    // -1 has all bits set, so layer 8 is back; this proves the mask was what hid the quad.
    camera->SetCullingMask(-1);
    camera->Render();
    EXPECT_TRUE(Is(At(8, 16), 0, 255, 0));
    // Nothing behind the camera draws, and a camera without a target draws nothing.
    QuadAt("Behind", {0, 0, -20}, Color(1, 1, 1, 1));
    // The new quad is at z -20, ten units behind the camera, and in line with pixel 32, 16.
    camera->Render();
    EXPECT_TRUE(Is(At(32, 16), 0, 0, 0));
    camera->SetTargetTexture(nullptr);
    EXPECT_NO_THROW(camera->Render());
}

TEST_F(CameraRenderTest, NearerQuadsDrawOverFartherOnesWhateverTheirOrder) {
    // Blue is created first and is nearer, five units from the camera against ten for Red, so
    // drawing in creation order would wrongly put Red on top.
    auto* blue = QuadAt("Blue", {0.5f, 0, -5}, Color(0, 0, 1, 1));
    QuadAt("Red", {0, 0, 0}, Color(1, 0, 0, 1));
    camera->Render();
    // Blue covers columns 32 to 47 and Red 24 to 39. Column 36 lies in the overlap and shows which
    // one wins; 26 belongs to Red alone and 42 to Blue alone.
    EXPECT_TRUE(Is(At(36, 16), 0, 0, 255));
    EXPECT_TRUE(Is(At(26, 16), 255, 0, 0));
    // Now Blue is the farther one. The view is orthographic, so its columns stay the same and only
    // the winner of the overlap changes.
    blue->sceneObject()->transform()->SetPosition({0.5f, 0, 5});
    camera->Render();
    EXPECT_TRUE(Is(At(36, 16), 255, 0, 0));
    EXPECT_TRUE(Is(At(42, 16), 0, 0, 255));
}

TEST_F(CameraRenderTest, ASpriteDrawsItsTextureRectangleTintedAndMirroredByItsFlips) {
    // Left half green, right half blue; 4 pixels to a unit: one unit wide, half a unit high.
    auto texture = std::make_unique<Texture2D>(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            texture->SetPixel(x, y, x < 2 ? Color(0, 1, 0, 1) : Color(0, 0, 1, 1));
    texture->Apply();
    auto* object = SceneObject::Create("Sprite");
    auto* sprite = object->AddComponent<SpriteRenderer>();
    // Four texture pixels to a unit make the sprite 16 screen pixels wide, columns 24 to 39, and 8
    // high, rows 12 to 19. Row 20 is therefore the first one above it.
    sprite->SetSprite(Sprite::Create(texture.get(), Rect(0, 0, 4, 2), {0.5f, 0.5f}, 4.0f));
    camera->Render();
    EXPECT_TRUE(Is(At(28, 16), 0, 255, 0));
    EXPECT_TRUE(Is(At(36, 16), 0, 0, 255));
    EXPECT_TRUE(Is(At(32, 20), 0, 0, 0)) << "half a unit high";
    sprite->SetFlipX(true);
    sprite->SetColor(Color(1, 0, 0, 1));  // red × blue and red × green: black
    camera->Render();
    EXPECT_TRUE(Is(At(28, 16), 0, 0, 0));
    // The tint multiplies the texture, so white shows its own colours again and the flip becomes
    // visible: blue is now on the left.
    sprite->SetColor(Color::white());
    camera->Render();
    EXPECT_TRUE(Is(At(28, 16), 0, 0, 255));
    EXPECT_TRUE(Is(At(36, 16), 0, 255, 0));
}

TEST_F(CameraRenderTest, ThePictureReadsBackUprightOnEveryBackEnd) {
    QuadAt("High", {0, 0.5f, 0}, Color(1, 0, 0, 1));
    for (auto device : {GraphicsDeviceType::OpenGLES3, GraphicsDeviceType::Vulkan}) {
        SystemInfo::SetGraphicsDeviceType(device);
        camera->Render();
        // ReadPixels copies from the active render texture, so the target has to be made active
        // first.
        RenderTexture::SetActive(&target);
        Texture2D picture(64, 32);
        picture.ReadPixels(Rect(0, 0, 64, 32), 0, 0);
        // The quad is centred on row 24 and covers rows 16 to 31. Row 28 is red and row 4 is not;
        // a picture read upside down would swap the two.
        EXPECT_EQ(picture.GetPixel(32, 28).r, 1.0f) << static_cast<int>(device);
        EXPECT_EQ(picture.GetPixel(32, 4).r, 0.0f) << static_cast<int>(device);
        // The active texture is global state, and the target dies with the fixture, so it must not
        // stay active.
        RenderTexture::SetActive(nullptr);
    }
}

}  // namespace

namespace {

TEST_F(CameraRenderTest, TheGradientSkyPaintsItsTopAndBottomColoursDownTheHeight) {
    auto* renderer = QuadAt("Sky", {0, 0, 0}, Color::white());
    auto* sky = Material::Create(std::string(BuiltinShaders::kGradientSkybox));
    sky->SetColor("_TopColor", Color(1, 0, 0, 1));
    sky->SetColor("_BottomColor", Color(0, 0, 1, 1));
    sky->SetFloat("_EndTop", 0.9f);
    sky->SetFloat("_StartBottom", 1.1f);
    // Replaces the material QuadAt made, keeping only its placement.
    renderer->SetSharedMaterial(sky);
    camera->Render();
    // The quad spans rows 8 to 23, so these are its top and bottom rows, where each colour must be
    // pure. Row 16, near the middle, must hold some of both.
    EXPECT_TRUE(Is(At(32, 23), 255, 0, 0));
    EXPECT_TRUE(Is(At(32, 8), 0, 0, 255));
    const Color32 middle = At(32, 16);
    EXPECT_GT(middle.r, 0);
    EXPECT_GT(middle.b, 0);
    EXPECT_NE(Shader::Find(BuiltinShaders::kKlemmPlastic), nullptr);
}

}  // namespace
