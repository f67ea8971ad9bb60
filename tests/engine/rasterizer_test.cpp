#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/app/system_info.h"
#include "engine/camera/camera.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/color_space.h"
#include "engine/render/gl.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_pipeline_manager.h"
#include "engine/render/render_texture.h"
#include "engine/render/span_lanes.h"
#include "engine/render/texture2d.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace {

struct Vertex {
    float x, y, u, v;
};

class RasterTest : public testkit::WorldTest {
protected:
    // Fills the target with a colour given in linear light.
    static void Fill(RenderTexture& rt, const Color& linear) {
        RenderTexture::SetActive(&rt);
        GL::Clear(false, true, linear);
    }

    // One batch of quads into `rt` under the unit-square projection, with the material's pass 0.
    static void DrawQuads(RenderTexture& rt, Material& m, const std::vector<Vertex>& vertices,
                          const Color& color = Color::white(), bool flipped = false) {
        RenderTexture::SetActive(&rt);
        GL::PushMatrix();
        if (flipped)
            GL::LoadProjectionMatrix(Matrix4x4::Ortho(0, 1, 1, 0, -1, 1));
        else
            GL::LoadOrtho();
        ASSERT_TRUE(m.SetPass(0));
        GL::Begin(GL::QUADS);
        GL::Color(color);
        for (const Vertex& v : vertices) {
            GL::MultiTexCoord2(0, v.u, v.v);
            GL::MultiTexCoord2(1, v.x, v.y);
            GL::Vertex3(v.x, v.y, 0);
        }
        GL::End();
        GL::PopMatrix();
        RenderTexture::SetActive(nullptr);
    }

    static std::vector<Vertex> Rect(float x0, float y0, float x1, float y1) {
        return {{x0, y1, 0, 1}, {x1, y1, 1, 1}, {x1, y0, 1, 0}, {x0, y0, 0, 0}};
    }

    static Material& Make(std::string_view shader) {
        return *Material::Create(std::string(shader));
    }

    // Red channel of every pixel, row by row from the bottom.
    static std::vector<int> Reds(const RenderTexture& rt) {
        std::vector<int> out;
        for (int y = 0; y < rt.height(); ++y)
            for (int x = 0; x < rt.width(); ++x) out.push_back(rt.GetPixel32(x, y).r);
        return out;
    }
};

TEST_F(RasterTest, AlphaBlendsInLinearLightAndStoresEncoded) {
    RenderTexture srgb(4, 4);
    RenderTexture linear(4, 4, 0, RenderTextureFormat::ARGB32, RenderTextureReadWrite::Linear);
    Material& blend = Make(BuiltinShaders::kAlphaBlend);
    for (RenderTexture* rt : {&srgb, &linear}) {
        Fill(*rt, Color::white());
        DrawQuads(*rt, blend, Rect(0, 0, 1, 1), Color(0, 0, 0, 0.5f));
    }
    // Half of white in linear light is 0.5, which sRGB stores as 188; a linear target as 128.
    EXPECT_EQ(srgb.GetPixel32(1, 1).r, 188);
    EXPECT_EQ(srgb.GetPixel32(1, 1).a, 255);
    EXPECT_EQ(linear.GetPixel32(1, 1).r, 128);
    EXPECT_NEAR(srgb.GetPixelLinear(1, 1).r, 0.5f, 0.003f);

    // A colour chosen in sRGB and converted to linear (the brush's 2.2 power) reads back about
    // as chosen.
    const float chosen = 0.5f, sent = std::pow(chosen, 2.2f);
    DrawQuads(srgb, blend, Rect(0, 0, 1, 1), Color(sent, sent, sent, 1));
    Texture2D back(4, 4);
    RenderTexture::SetActive(&srgb);
    back.ReadPixels(engine::Rect(0, 0, 4, 4), 0, 0);
    EXPECT_NEAR(back.GetPixel(2, 2).r, chosen, 0.01f);
}

TEST_F(RasterTest, EverySByteSurvivesDecodeAndEncode) {
    const auto& t = color_space::tables();
    for (int b = 0; b < 256; ++b) {
        const auto p = color_space::Pack(b, b, b, b);
        EXPECT_EQ(color_space::Encode(t, color_space::Decode(t, p, true), true), p) << b;
        // The brush's fixed point too: a pixel that holds its colour is passed over on that.
        EXPECT_EQ(t.linearToSrgb[static_cast<std::size_t>(t.srgbToFixed[b] + 8) >> 4], b) << b;
        EXPECT_EQ(t.fixedToByte[static_cast<std::size_t>(t.byteToFixed[b] + 8) >> 4], b) << b;
    }
}

TEST_F(RasterTest, QuadsAreClippedToTheTargetAndCoverSharedEdgesOnce) {
    RenderTexture rt(4, 4);
    Material& blend = Make(BuiltinShaders::kAlphaBlend);
    const Color halfBlack(0, 0, 0, 0.5f);

    // Far past every edge: every pixel once, nothing outside.
    Fill(rt, Color::white());
    DrawQuads(rt, blend, Rect(-1e6f, -1e6f, 1e6f, 1e6f), halfBlack);
    EXPECT_EQ(Reds(rt), std::vector<int>(16, 188));

    // Two quads meeting at x = 0.5, one hanging off the left edge.
    Fill(rt, Color::white());
    std::vector<Vertex> two = Rect(-3, 0, 0.5f, 1);
    for (const Vertex& v : Rect(0.5f, 0, 1, 0.75f)) two.push_back(v);
    DrawQuads(rt, blend, two, halfBlack);
    EXPECT_EQ(Reds(rt), (std::vector<int>{188, 188, 188, 188, 188, 188, 188, 188,  //
                                          188, 188, 188, 188, 188, 188, 255, 255}));

    // A quad that is no parallelogram is two triangles; their diagonal is covered once too.
    Fill(rt, Color::white());
    DrawQuads(rt, blend, {{0, 1, 0, 1}, {1, 1, 1, 1}, {0.9f, 0, 1, 0}, {0.1f, 0, 0, 0}}, halfBlack);
    for (int r : Reds(rt)) EXPECT_TRUE(r == 188 || r == 255) << r;

    // Non-finite or degenerate quads draw nothing.
    Fill(rt, Color::white());
    const float inf = std::numeric_limits<float>::infinity();
    DrawQuads(rt, blend, Rect(0, 0, inf, 1), halfBlack);
    DrawQuads(rt, blend, Rect(0, 0.5f, 1, 0.5f), halfBlack);
    EXPECT_EQ(Reds(rt), std::vector<int>(16, 255));
}

TEST_F(RasterTest, LargeBatchesBlendInOrderLikeSmallOnes) {
    // Large enough to be scanned in bands on several threads; a 1-pixel target is not.
    RenderTexture large(700, 600), small(1, 1);
    Material& blend = Make(BuiltinShaders::kAlphaBlend);
    for (RenderTexture* rt : {&large, &small}) {
        Fill(*rt, Color::white());
        RenderTexture::SetActive(rt);
        GL::LoadOrtho();
        ASSERT_TRUE(blend.SetPass(0));
        GL::Begin(GL::QUADS);
        for (const Color& c : {Color(1, 0, 0, 0.5f), Color(0, 0, 1, 0.5f), Color(0, 1, 0, 0.25f)}) {
            GL::Color(c);
            for (const Vertex& v : Rect(0, 0, 1, 1)) GL::Vertex3(v.x, v.y, 0);
        }
        GL::End();
    }
    const auto expected = color_space::PackColor32(small.GetPixel32(0, 0));
    auto px = large.pixels();
    EXPECT_EQ(std::count(px.begin(), px.end(), expected), static_cast<long>(px.size()));
}

TEST_F(RasterTest, SamplingFollowsFilterWrapScaleAndOffset) {
    // Black then white; blitted over four pixels, pixel centres sample u = 1/8, 3/8, 5/8, 7/8.
    Texture2D tex(2, 1);
    tex.SetPixel(0, 0, Color::black());
    tex.SetPixel(1, 0, Color::white());
    tex.Apply();
    RenderTexture rt(4, 1);
    struct Case {
        FilterMode filter;
        TextureWrapMode wrap;
        Vector2 scale, offset;
        std::vector<int> reds;
    };
    // Bilinear mixes in linear light: a quarter of white is 137 stored, three quarters 225.
    const std::vector<Case> cases = {
        {FilterMode::Point, TextureWrapMode::Repeat, {1, 1}, {0, 0}, {0, 0, 255, 255}},
        {FilterMode::Bilinear, TextureWrapMode::Clamp, {1, 1}, {0, 0}, {0, 137, 225, 255}},
        {FilterMode::Bilinear, TextureWrapMode::Repeat, {1, 1}, {0, 0}, {137, 137, 225, 225}},
        {FilterMode::Point, TextureWrapMode::Repeat, {1, 1}, {0.5f, 0}, {255, 255, 0, 0}},
        {FilterMode::Point, TextureWrapMode::Repeat, {2, 1}, {0, 0}, {0, 255, 0, 255}},
        {FilterMode::Point, TextureWrapMode::Clamp, {2, 1}, {0, 0}, {0, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        tex.SetFilterMode(c.filter);
        tex.SetWrapMode(c.wrap);
        Graphics::Blit(&tex, &rt, c.scale, c.offset);
        EXPECT_EQ(Reds(rt), c.reds) << static_cast<int>(c.filter) << static_cast<int>(c.wrap)
                                    << " scale " << c.scale.x << " offset " << c.offset.x;
    }
}

TEST_F(RasterTest, BackEndsFlipRenderTargetsAndReadBackAlike) {
    // A red bottom half under the plain unit square, and under the square flipped as code does
    // on back ends whose targets run top-down.
    struct Case {
        GraphicsDeviceType device;
        bool flippedProjection;
        bool redAtRowZero;
    };
    const std::vector<Case> cases = {
        {GraphicsDeviceType::OpenGLES3, false, true},
        {GraphicsDeviceType::OpenGLCore, false, true},
        {GraphicsDeviceType::Vulkan, false, false},
        {GraphicsDeviceType::Vulkan, true, true},
    };
    Material& blend = Make(BuiltinShaders::kAlphaBlend);
    for (const Case& c : cases) {
        SystemInfo::SetGraphicsDeviceType(c.device);
        RenderTexture rt(2, 2);
        Fill(rt, Color::black());
        DrawQuads(rt, blend, Rect(0, 0, 1, 0.5f), Color::red(), c.flippedProjection);
        EXPECT_EQ(rt.GetPixel32(0, 0).r == 255, c.redAtRowZero) << static_cast<int>(c.device);
        EXPECT_EQ(rt.GetPixel32(0, 1).r == 255, !c.redAtRowZero) << static_cast<int>(c.device);
    }

    // A texture blitted into a render texture and read back comes out as it went in on every
    // back end: a top-down target flips the blit and the read-back both.
    Texture2D tex(1, 2);
    tex.SetPixel(0, 0, Color::red());
    tex.SetPixel(0, 1, Color::blue());
    tex.Apply();
    for (auto device : {GraphicsDeviceType::OpenGLES3, GraphicsDeviceType::Vulkan}) {
        SystemInfo::SetGraphicsDeviceType(device);
        const bool topDown = device == GraphicsDeviceType::Vulkan;
        EXPECT_EQ(SystemInfo::graphicsUVStartsAtTop(), topDown);
        RenderTexture rt(1, 2);
        Graphics::Blit(&tex, &rt);
        EXPECT_EQ(RenderTexture::active(), &rt);
        EXPECT_EQ(rt.GetPixel32(0, 0).r, topDown ? 0 : 255);
        Texture2D back(1, 2);
        back.ReadPixels(engine::Rect(0, 0, 1, 2), 0, 0);
        EXPECT_EQ(Color32(back.GetPixel(0, 0)).r, 255);
        EXPECT_EQ(Color32(back.GetPixel(0, 1)).b, 255);
    }
}

TEST_F(RasterTest, ReadPixelsReadsThePartInsideAndSaysWhenThereIsNone) {
    RenderTexture rt(2, 2);
    Fill(rt, Color::white());
    Texture2D back(3, 3);
    back.ReadPixels(engine::Rect(1, 1, 2, 2), 1, 0);
    EXPECT_TRUE(log.Matches("ReadPixels: rectangle .* reaches outside"));
    EXPECT_EQ(Color32(back.GetPixel(1, 0)).r, 255);
    EXPECT_EQ(back.GetPixel(2, 0).a, 0);  // source column 2 is outside the target
    EXPECT_EQ(back.GetPixel(1, 1).a, 0);

    RenderTexture::SetActive(nullptr);
    back.ReadPixels(engine::Rect(0, 0, 1, 1), 0, 0);
    EXPECT_TRUE(log.Has(LogType::Error, "ReadPixels: no active render target to read from"));
}

TEST_F(RasterTest, MatrixStackRestoresBothMatrices) {
    GL::LoadOrtho();
    const Matrix4x4 projection = Matrix4x4::Ortho(0, 1, 0, 1, -1, 100);
    GL::PushMatrix();
    GL::LoadProjectionMatrix(Matrix4x4::identity());
    GL::MultMatrix(Matrix4x4::Translate({0.5f, 0, 0}));
    EXPECT_EQ(GL::modelview(), Matrix4x4::Translate({0.5f, 0, 0}));
    GL::PopMatrix();
    EXPECT_EQ(GL::modelview(), Matrix4x4::identity());

    // The model-view moves what is drawn: a left-half quad shifted right.
    RenderTexture rt(2, 1);
    Fill(rt, Color::black());
    Material& blend = Make(BuiltinShaders::kAlphaBlend);
    RenderTexture::SetActive(&rt);
    GL::LoadProjectionMatrix(projection);
    GL::LoadIdentity();
    GL::MultMatrix(Matrix4x4::Translate({0.5f, 0, 0}));
    ASSERT_TRUE(blend.SetPass(0));
    GL::Begin(GL::QUADS);
    for (const Vertex& v : Rect(0, 0, 0.5f, 1)) GL::Vertex3(v.x, v.y, 0);
    GL::End();
    EXPECT_EQ(Reds(rt), (std::vector<int>{0, 255}));
}

TEST_F(RasterTest, MaterialsKeepTextureScalesAndBindOnlyKnownPasses) {
    Material& m = Make("No/Such/Shader");
    m.SetName("Odd");
    EXPECT_EQ(m.GetTextureScale("_PatternTex"), Vector2(1, 1));
    m.SetTextureScale("_PatternTex", {3, 3});
    m.SetTextureOffset("_PatternTex", {0.25f, 0});
    Texture2D tex(1, 1);
    m.SetTexture("_PatternTex", &tex);
    Material* copy = Material::CreateCopy(m);
    EXPECT_EQ(copy->GetTextureScale("_PatternTex"), Vector2(3, 3));
    EXPECT_EQ(copy->GetTextureOffset("_PatternTex"), Vector2(0.25f, 0));
    EXPECT_EQ(copy->GetTexture("_PatternTex"), &tex);

    EXPECT_EQ(m.passCount(), 0);
    EXPECT_FALSE(m.SetPass(0));
    EXPECT_FALSE(m.SetPass(0));
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Has("Material 'Odd': no shader program named 'No/Such/Shader'"));
    EXPECT_FALSE(Make(BuiltinShaders::kCopy).SetPass(1));
    EXPECT_EQ(Make(BuiltinShaders::kCopy).passCount(), 1);

    // With nothing bound a batch draws nothing.
    RenderTexture rt(1, 1);
    Fill(rt, Color::black());
    GL::LoadOrtho();
    GL::Begin(GL::QUADS);
    for (const Vertex& v : Rect(0, 0, 1, 1)) GL::Vertex3(v.x, v.y, 0);
    GL::End();
    EXPECT_EQ(rt.GetPixel32(0, 0).r, 0);
}

TEST_F(RasterTest, CopiesAreExactAndBlitsScale) {
    RenderTexture source(3, 2);
    auto px = source.pixels();
    for (std::size_t i = 0; i < px.size(); ++i)
        px[i] = color_space::Pack(40 * i + 1, 255 - 30 * i, 7 * i, 20 + i);
    RenderTexture same(3, 2);
    Graphics::Blit(&source, &same);
    EXPECT_TRUE(std::equal(px.begin(), px.end(), same.pixels().begin()));

    // Onto itself: unchanged.
    Graphics::Blit(&source, &source);
    EXPECT_TRUE(std::equal(px.begin(), px.end(), same.pixels().begin()));

    // Down to one pixel: the bilinear mean of the four middle texels, in linear light.
    RenderTexture white(4, 4), small(1, 1);
    Fill(white, Color::white());
    Graphics::Blit(&white, &small);
    EXPECT_EQ(small.GetPixel32(0, 0), Color32(255, 255, 255, 255));

    // Scaled rows, down and up: each pixel lies between the two columns it samples, on a ramp.
    RenderTexture ramp(24, 2);
    auto r = ramp.pixels();
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = color_space::Pack(10 * (i % 24), 0, 0, 255);
    for (int width : {17, 31}) {
        RenderTexture scaled(width, 1);
        Graphics::Blit(&ramp, &scaled);
        for (int x = 0; x < width; ++x) {
            const float fx = (x + 0.5f) / static_cast<float>(width) * 24 - 0.5f;
            if (fx < 0 || fx >= 23) continue;  // the edges wrap round
            const int column = static_cast<int>(fx);
            const int red = scaled.GetPixel32(x, 0).r;
            EXPECT_GE(red, 10 * column) << width << ": " << x;
            EXPECT_LE(red, 10 * (column + 1)) << width << ": " << x;
        }
    }
}

// Scaled copies' bytes, pinned: faster sampling must store exactly these. Down and up, 2:1, a
// copy large enough to share out in bands, scale and offset reaching past the edges, both wrap
// modes, point filtering, a linear source and target, and a kept-decoded texture; on 8-wide lanes
// and one by one.
TEST_F(RasterTest, ScaledCopiesStoreTheBytesTheyStored) {
    std::uint32_t seed = 12345u;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    auto fill = [&](std::span<std::uint32_t> px, int width) {
        for (std::size_t i = 0; i < px.size(); ++i) {
            const std::size_t x = i % static_cast<std::size_t>(width);
            // Runs of one colour, ramps and noise, every alpha.
            if ((x / 16) % 3 == 0)
                px[i] = i > 0 && x % 16 != 0 ? px[i - 1] : next();
            else if ((x / 16) % 3 == 1)
                px[i] = color_space::Pack(x & 255u, (i / 7) & 255u, 200u, (x * 3) & 255u);
            else
                px[i] = next();
        }
    };
    // Flat cells of `side` × `side` pixels, each of one colour (a painting's fills).
    auto cells = [](std::span<std::uint32_t> px, int width, int side) {
        std::vector<std::uint32_t> colours(64);
        std::uint32_t state = 777u;
        for (std::uint32_t& k : colours) k = (state = state * 1664525u + 1013904223u) | 0xff000000u;
        for (std::size_t i = 0; i < px.size(); ++i) {
            const std::size_t x = i % static_cast<std::size_t>(width);
            const std::size_t y = i / static_cast<std::size_t>(width);
            const std::size_t s = static_cast<std::size_t>(side);
            px[i] = colours[(x / s * 7 + y / s * 3) % colours.size()];
        }
    };
    auto hash = [](std::span<const std::uint32_t> px) {
        std::uint64_t h = 1469598103934665603ull;
        for (std::uint32_t p : px) h = (h ^ p) * 1099511628211ull;
        return h;
    };
    struct Case {
        int sw, sh, dw, dh;
        Vector2 scale, offset;
        TextureWrapMode wrap;
        FilterMode filter;
        bool linearSource, linearTarget;
        std::uint64_t expected;
        int cell = 0;  // flat cells of this side in place of the varied picture
    };
    const Vector2 one(1, 1), none(0, 0), shrink(0.8f, 0.7f), inset(0.1f, 0.05f), grow(1.5f, 1.3f),
        back(-0.25f, -0.2f), mirror(-1, 1), across(1, 0);
    const auto repeat = TextureWrapMode::Repeat, clamp = TextureWrapMode::Clamp;
    const auto bilinear = FilterMode::Bilinear, point = FilterMode::Point;
    const Case cases[] = {
        {1200, 1200, 1024, 1024, one, none, repeat, bilinear, false, false, 0x461a8c99d050360aull},
        {1024, 1024, 512, 512, one, none, repeat, bilinear, false, false, 0xc5594c4524e5bba3ull},
        {37, 23, 64, 50, one, none, repeat, bilinear, false, false, 0x7bff480a8a339cccull},
        {37, 23, 64, 50, one, none, clamp, bilinear, false, false, 0x18c32eada0a8795aull},
        {100, 7, 33, 5, one, none, repeat, bilinear, false, false, 0x640f804b2e89441dull},
        {50, 50, 50, 50, shrink, inset, repeat, bilinear, false, false, 0xa34677bdd2adadecull},
        {50, 40, 61, 45, grow, back, repeat, bilinear, false, false, 0xcb47cf12263f1010ull},
        {50, 40, 61, 45, grow, back, clamp, bilinear, false, false, 0x29239c8faaf43f7full},
        {64, 64, 40, 40, one, none, repeat, point, false, false, 0xfa20a2d27ec6c613ull},
        {90, 60, 70, 80, one, none, repeat, bilinear, true, false, 0x2c0593fdcef060dfull},
        {90, 60, 70, 80, one, none, repeat, bilinear, false, true, 0xb1644d5086a95708ull},
        {1200, 1200, 1024, 1024, one, none, repeat, bilinear, false, false, 0x7b47ccc14edaf600ull,
         40},
        {1024, 1024, 512, 512, one, none, repeat, bilinear, false, false, 0xd3cc7a5789266683ull,
         24},
        // Mirrored: the columns fall along the row.
        {300, 40, 256, 30, mirror, across, repeat, bilinear, false, false, 0x8422223d90ed62f3ull,
         24},
        {300, 40, 256, 30, mirror, across, repeat, bilinear, false, false, 0x27ea4d059a14982cull,
         1},
    };
    // On 8-wide lanes and one by one alike.
    struct Restore {
        bool wide = span_lanes::Wide();
        ~Restore() { span_lanes::SetWide(wide); }
    } restore;
    for (const bool lanes : {true, false}) {
        span_lanes::SetWide(lanes && restore.wide);
        seed = 12345u;
        for (const Case& c : cases) {
            RenderTexture source(
                c.sw, c.sh, 0, RenderTextureFormat::ARGB32,
                c.linearSource ? RenderTextureReadWrite::Linear : RenderTextureReadWrite::Default);
            source.SetWrapMode(c.wrap);
            source.SetFilterMode(c.filter);
            if (c.cell > 0)
                cells(source.pixels(), c.sw, c.cell);
            else
                fill(source.pixels(), c.sw);
            RenderTexture dest(
                c.dw, c.dh, 0, RenderTextureFormat::ARGB32,
                c.linearTarget ? RenderTextureReadWrite::Linear : RenderTextureReadWrite::Default);
            Graphics::Blit(&source, &dest, c.scale, c.offset);
            EXPECT_EQ(hash(dest.pixels()), c.expected)
                << lanes << " " << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh << " "
                << std::hex << hash(dest.pixels());
        }
    }
    // A small texture keeps its texels decoded, which samples another way.
    Texture2D kept(37, 23);
    std::vector<Color32> colors(37 * 23);
    for (Color32& k : colors) {
        const std::uint32_t p = next();
        k = color_space::UnpackColor32(p);
    }
    kept.SetPixels32(colors);
    kept.Apply();
    RenderTexture dest(64, 50);
    Graphics::Blit(&kept, &dest);
    EXPECT_EQ(hash(dest.pixels()), 0xcf01f13f70227e96ull) << std::hex << hash(dest.pixels());
}

TEST_F(RasterTest, WhiteDabStoresWhatAnyBrushPathStores) {
    // A white dab only shapes alpha and takes the brush's shape path; a white pattern texture sends
    // the same dab down the general path. Both must store the same bytes over a varied canvas,
    // where the dab hangs off the canvas, wraps past its texture's edge and reaches full alpha,
    // where it goes over pixels that already hold its colour (the shape path passes them by), over
    // a plain background, turned, and repeated texel for texel (samples on texel centres, those
    // past the texture's edge wrapping); and the shape path must store them whether its loops run 8
    // pixels a step or one by one.
    Texture2D dab(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const float d = std::hypot(x - 3.5f, y - 3.5f) / 3.5f;
            dab.SetPixel(x, y, Color(1, 1, 1, std::clamp(1.4f - d, 0.0f, 1.0f)));
        }
    dab.Apply();
    Texture2D background(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            background.SetPixel(
                x, y,
                Color32(static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(255 - y * 9),
                        static_cast<std::uint8_t>(x * y), 255));
    background.Apply();
    Texture2D white(2, 1);
    white.SetPixel(0, 0, Color::white());
    white.SetPixel(1, 0, Color::white());
    white.Apply();
    Material& shape = Make(BuiltinShaders::kPaintBrush);
    Material& general = Make(BuiltinShaders::kPaintBrush);
    Material& shapeTexels = Make(BuiltinShaders::kPaintBrush);
    Material& generalTexels = Make(BuiltinShaders::kPaintBrush);
    general.SetTexture("_PatternTex", &white);
    generalTexels.SetTexture("_PatternTex", &white);
    for (Material* m : {&shape, &general}) {
        m->SetMainTexture(&dab);
        m->SetMainTextureScale(Vector2(1.3f, 1.1f));
    }
    for (Material* m : {&shapeTexels, &generalTexels}) {
        // Samples a twentieth of a thousandth of a texel short of the centres: weights of 1.
        m->SetMainTexture(&dab);
        m->SetMainTextureScale(Vector2(2, 2));
        m->SetMainTextureOffset(Vector2(-1.0f / 16000, -1.0f / 16000));
    }
    struct Restore {
        bool wide = span_lanes::Wide();
        ~Restore() { span_lanes::SetWide(wide); }
    } restore;
    std::vector<std::uint32_t> shapeBytes[2];
    for (const bool lanes : {true, false}) {
        span_lanes::SetWide(lanes && restore.wide);
        const std::pair<int, bool> canvases[] = {{16, false}, {53, false}, {53, true}};
        for (const auto& [side, plain] : canvases) {
            RenderTexture a(side, side), b(side, side), before(side, side);
            auto paint = [&, plain = plain](RenderTexture* canvas) {
                if (plain)
                    Fill(*canvas, Color(0.5f, 0.5f, 0.5f, 1));
                else
                    Graphics::Blit(&background, canvas);
            };
            paint(&before);
            const std::tuple<RenderTexture*, Material*, Material*> brushes[] = {
                {&a, &shape, &shapeTexels}, {&b, &general, &generalTexels}};
            for (auto [canvas, brush, texels] : brushes) {
                paint(canvas);
                DrawQuads(*canvas, *texels, Rect(0, 0, 1, 1), Color(0.2f, 0.9f, 0.5f, 0.6f));
                DrawQuads(*canvas, *brush, Rect(-0.2f, 0.13f, 0.57f, 0.91f),
                          Color(0.3f, 0.6f, 0.9f, 0.7f));
                DrawQuads(*canvas, *brush, Rect(0.41f, -0.05f, 1.1f, 0.6f),
                          Color(0.9f, 0.2f, 0.1f, 1));
                for (int i = 0; i < 3; ++i)
                    DrawQuads(*canvas, *brush, Rect(0.3f + 0.05f * i, 0.2f, 0.9f, 0.8f),
                              Color(0.3f, 0.6f, 0.9f, 1));
                DrawQuads(*canvas, *brush,
                          {{0.1f, 0.5f, 0, 1},
                           {0.5f, 0.9f, 1, 1},
                           {0.9f, 0.5f, 1, 0},
                           {0.5f, 0.1f, 0, 0}},
                          Color(0.8f, 0.7f, 0.1f, 0.8f));
            }
            int changed = 0;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    ASSERT_EQ(a.GetPixel32(x, y), b.GetPixel32(x, y)) << x << ", " << y;
                    changed += !(a.GetPixel32(x, y) == before.GetPixel32(x, y));
                }
            EXPECT_GT(changed, side * side * 2 / 5);
            auto bytes = a.pixels();
            shapeBytes[lanes].insert(shapeBytes[lanes].end(), bytes.begin(), bytes.end());
        }
    }
    EXPECT_EQ(shapeBytes[0], shapeBytes[1]);
}

TEST_F(RasterTest, PaintingProgramsShapeMaskFillAndCompose) {
    // Brush: the dab's alpha shapes the stroke, the pattern and the vertex colour tint it.
    Texture2D dab(2, 1);
    dab.SetPixel(0, 0, Color(1, 1, 1, 0));
    dab.SetPixel(1, 0, Color(1, 1, 1, 1));
    dab.SetFilterMode(FilterMode::Point);
    dab.Apply();
    Material& brush = Make(BuiltinShaders::kPaintBrush);
    brush.SetMainTexture(&dab);
    RenderTexture canvas(2, 1);
    Fill(canvas, Color::white());
    DrawQuads(canvas, brush, Rect(0, 0, 1, 1), Color(1, 0, 0, 1));
    EXPECT_EQ(canvas.GetPixel32(0, 0), Color32(255, 255, 255, 255));
    EXPECT_EQ(canvas.GetPixel32(1, 0), Color32(255, 0, 0, 255));
    // Without a dab texture the brush paints solid.
    brush.SetMainTexture(nullptr);
    DrawQuads(canvas, brush, Rect(0, 0, 1, 1), Color(0, 0, 1, 1));
    EXPECT_EQ(canvas.GetPixel32(0, 0), Color32(0, 0, 255, 255));

    // Region map: left pixel region A (red), right region B (green).
    Texture2D regions(2, 1);
    regions.SetPixel(0, 0, Color::red());
    regions.SetPixel(1, 0, Color::green());
    regions.Apply();

    // Masked brush: the masking copy shows through only inside the region.
    RenderTexture masking(2, 1);
    Fill(masking, Color::black());
    Material& mask = Make(BuiltinShaders::kPaintMaskedBrush);
    mask.SetMainTexture(&masking);
    mask.SetTexture("_FillMask", &regions);
    mask.SetColor("_FillMaskColor", regions.GetPixel(1, 0));
    Fill(canvas, Color::white());
    DrawQuads(canvas, mask, Rect(0, 0, 1, 1));
    EXPECT_EQ(Reds(canvas), (std::vector<int>{255, 0}));

    // Fill: vertex colour times the pattern inside the region; without a fill mask nothing.
    Material& fill = Make(BuiltinShaders::kPaintFill);
    fill.SetTexture("_FillMask", &regions);
    fill.SetColor("_FillMaskColor", regions.GetPixel(0, 0));
    Fill(canvas, Color::white());
    DrawQuads(canvas, fill, Rect(0, 0, 1, 1), Color(0, 0, 0, 1));
    EXPECT_EQ(Reds(canvas), (std::vector<int>{0, 255}));
    fill.SetTexture("_FillMask", nullptr);
    Fill(canvas, Color::white());
    DrawQuads(canvas, fill, Rect(0, 0, 1, 1), Color(0, 0, 0, 1));
    EXPECT_EQ(Reds(canvas), (std::vector<int>{255, 255}));

    // Canvas: line art over the painting by its alpha, opaque.
    Texture2D lines(2, 1);
    lines.SetPixel(0, 0, Color(0, 0, 0, 1));
    lines.SetPixel(1, 0, Color(0, 0, 0, 0));
    lines.Apply();
    Material& shown = Make(BuiltinShaders::kPaintCanvas);
    shown.SetTexture("_LineArt", &lines);
    RenderTexture painting(2, 1), screen(2, 1);
    Fill(painting, Color(0, 1, 0, 0.5f));
    Graphics::Blit(&painting, &screen, &shown);
    EXPECT_EQ(screen.GetPixel32(0, 0), Color32(0, 0, 0, 255));
    EXPECT_EQ(screen.GetPixel32(1, 0), Color32(0, 255, 0, 255));
}

TEST_F(RasterTest, DrawTextureDrawsTheTopRowAtTheRectanglesTop) {
    Texture2D tex(1, 2);
    tex.SetPixel(0, 0, Color::red());   // bottom row
    tex.SetPixel(0, 1, Color::blue());  // top row
    tex.Apply();
    RenderTexture rt(1, 2);
    Fill(rt, Color::black());
    RenderTexture::SetActive(&rt);
    GL::PushMatrix();
    GL::LoadOrtho();
    Graphics::DrawTexture(engine::Rect(0, 0, 1, 1), &tex);
    GL::PopMatrix();
    // Rectangles run downwards: y 0 is the rectangle's top, which lands on row 0 here.
    EXPECT_EQ(rt.GetPixel32(0, 0).b, 255);
    EXPECT_EQ(rt.GetPixel32(0, 1).r, 255);
    // No texture, nothing drawn (a page without line art).
    Fill(rt, Color::black());
    RenderTexture::SetActive(&rt);
    Graphics::DrawTexture(engine::Rect(0, 0, 1, 1), nullptr);
    EXPECT_EQ(rt.GetPixel32(0, 0), Color32(0, 0, 0, 255));
}

TEST_F(RasterTest, EndOfCameraRenderingIsRaisedPerCameraInDepthOrderEachFrame) {
    auto* front = Spawn<Camera>("Front");
    front->SetDepth(1);
    auto* back = Spawn<Camera>("Back");
    back->SetDepth(-1);
    auto* off = Spawn<Camera>("Off");
    off->SetEnabled(false);
    std::vector<std::string> seen;
    auto sub = RenderPipelineManager::endCameraRendering().Subscribe(
        [&](ScriptableRenderContext&, Camera* c) { seen.push_back(c->sceneObject()->name()); });
    EXPECT_TRUE(seen.empty());
    Frames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"Back", "Front", "Back", "Front"}));
}

}  // namespace
