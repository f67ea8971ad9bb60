/*
 * Checks visibility notices, particle playback, lines, textures, materials and render settings by
 * making calls and reading the resulting state back. Cases that need scene objects, materials or
 * global settings run on the WorldTest fixture, while textures are plain stack values tested
 * without it. Only the ambient light case advances a frame; the others expect each call to take
 * effect at once. The two cases that load from disk mount the fixture content first, and the
 * values they expect must match those asset files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture2d.h"
#include "engine/scene/scene_manager.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace {

// Records each visibility callback in order, so a test can check both how many notices came and
// their sequence.
class VisibilityProbe : public GameBehaviour {
    ENGINE_OBJECT(VisibilityProbe, GameBehaviour)
public:
    std::vector<std::string> notices;
    void OnBecameVisible() override { notices.push_back("visible"); }
    void OnBecameInvisible() override { notices.push_back("invisible"); }
};
ENGINE_REGISTER(VisibilityProbe, GameBehaviour, "RenderTests.VisibilityProbe")

class RenderTest : public testkit::WorldTest {};

// The expected list has exactly two entries for three calls, so a repeated notice fails the test
// as surely as a missing one.
TEST_F(RenderTest, VisibilityChangesNotifyTheBehavioursOfTheRenderersObjectOnce) {
    auto* go = SceneObject::Create("Balloon");
    auto* renderer = go->AddComponent<Renderer>();
    auto* probe = go->AddComponent<VisibilityProbe>();
    // A control on an unrelated object: it must stay silent, which shows that notices go to the
    // renderer's own object and are not broadcast.
    auto* other = SceneObject::Create("Elsewhere")->AddComponent<VisibilityProbe>();

    // A new renderer starts invisible, so the first SetIsVisible(true) is a real change and
    // produces the first notice.
    EXPECT_FALSE(renderer->isVisible());
    renderer->SetIsVisible(true);
    renderer->SetIsVisible(true);  // no change, no notice
    renderer->SetIsVisible(false);
    EXPECT_EQ(probe->notices, (std::vector<std::string>{"visible", "invisible"}));
    EXPECT_TRUE(other->notices.empty());
}

TEST_F(RenderTest, ParticleSystemPlaysOnAwakeUntilStopped) {
    auto* ps = SceneObject::Create("Sparks")->AddComponent<ParticleSystem>();
    // No frame has run and Play was not called, yet the system already reports that it is playing.
    EXPECT_TRUE(ps->isPlaying());
    ps->Stop();
    EXPECT_TRUE(ps->isStopped());

    auto* quiet = SceneObject::Create("Quiet")->AddComponent<ParticleSystem>();
    // The flag is cleared after AddComponent and must still count, so adding the component may not
    // settle the play state for good.
    quiet->main().playOnAwake = false;
    EXPECT_FALSE(quiet->isPlaying());
    quiet->Play();
    EXPECT_TRUE(quiet->isEmitting());
    quiet->Pause();
    EXPECT_TRUE(quiet->isPaused());
    // Paused and playing exclude each other, even though the system has not been stopped.
    EXPECT_FALSE(quiet->isPlaying());
}

// Playing and emitting are separate states here: a system that no longer emits still plays while
// particles remain.
TEST_F(RenderTest, StopEmittingKeepsPlayingUntilTheLastParticleDies) {
    auto* ps = SceneObject::Create("Smoke")->AddComponent<ParticleSystem>();
    ps->Play();
    ps->SetParticleCount(12);
    // The first argument includes child systems; the second lets the 12 live particles run out
    // instead of removing them.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 12);
    // Setting the count to zero stands in for the last particle dying, and the move to stopped
    // must follow without a frame or another call.
    ps->SetParticleCount(0);
    EXPECT_TRUE(ps->isStopped());

    ps->Play();
    ps->SetParticleCount(5);
    ps->Stop();  // the default clears at once
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(RenderTest, ParticleSystemCommandsReachChildSystemsUnlessAskedNotTo) {
    auto* root = SceneObject::Create("Fireworks");
    auto* child = SceneObject::Create("Trail");
    // The commands find child systems through the transform hierarchy, so this link is what makes
    // the trail part of the fireworks.
    child->transform()->SetParent(root->transform());
    auto* parentPs = root->AddComponent<ParticleSystem>();
    auto* childPs = child->AddComponent<ParticleSystem>();

    parentPs->Stop(false);
    EXPECT_TRUE(parentPs->isStopped());
    EXPECT_TRUE(childPs->isPlaying());
    // The parent is already stopped at this point. Stop must still pass the command down, so an
    // early return for a stopped system would leave the child playing.
    parentPs->Stop();
    EXPECT_TRUE(childPs->isStopped());
    parentPs->Play();
    EXPECT_TRUE(childPs->isPlaying());
}

TEST_F(RenderTest, LineRendererPositionsFollowTheCount) {
    auto* line = SceneObject::Create("Rope")->AddComponent<LineRenderer>();
    // A new line has two points before anything is set.
    EXPECT_EQ(line->positionCount(), 2);
    line->SetPositionCount(3);
    // Four points are offered to a line of three, so the fourth is dropped and the count does not
    // grow.
    line->SetPositions({Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0), Vector3(4, 0, 0)});
    EXPECT_EQ(line->GetPosition(2), Vector3(3, 0, 0));  // only positionCount points are taken
    line->SetPosition(7, Vector3(9, 9, 9));             // out of range: ignored
    line->SetPositionCount(2);
    // The buffer is larger than the line: GetPositions returns the number written, 2, and leaves
    // the remaining entries as they were.
    std::vector<Vector3> out(5);
    EXPECT_EQ(line->GetPositions(out), 2);
    EXPECT_EQ(out[1], Vector3(2, 0, 0));
    // Index 2 held (3, 0, 0) before the count shrank; a zero here shows that the dropped point is
    // not copied out.
    EXPECT_EQ(out[2], Vector3(0, 0, 0));
}

TEST(Texture2DTest, PixelsKeepTheFormatsPrecision) {
    // With no format given, channels are kept as 8-bit steps, so a colour reads back as the
    // nearest multiple of 1/255.
    Texture2D rgba(2, 2);
    rgba.SetPixel(0, 0, Color(0.5f, 1.2f, -1.0f, 0.25f));
    Color p = rgba.GetPixel(0, 0);
    // 0.5 * 255 = 127.5 is stored as 128, and 0.25 * 255 = 63.75 as 64, so values are rounded
    // rather than cut off. Green 1.2 and blue -1.0 are first clamped to 1 and 0.
    EXPECT_FLOAT_EQ(p.r, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(p.g, 1.0f);
    EXPECT_FLOAT_EQ(p.b, 0.0f);
    EXPECT_FLOAT_EQ(p.a, 64.0f / 255.0f);

    // RGB24 has no alpha channel, so the alpha of 0 written here is lost and reads back as opaque.
    Texture2D rgb(1, 1, TextureFormat::RGB24);
    rgb.SetPixel(0, 0, Color(1, 0, 0, 0));
    EXPECT_FLOAT_EQ(rgb.GetPixel(0, 0).a, 1.0f);

    // The float format neither rounds nor clamps: green stays 2.0, above the usual range.
    Texture2D exact(1, 1, TextureFormat::RGBAFloat);
    exact.SetPixel(0, 0, Color(0.3f, 2.0f, 0, 1));
    EXPECT_FLOAT_EQ(exact.GetPixel(0, 0).g, 2.0f);
}

TEST(Texture2DTest, CoordinatesWrapOrClamp) {
    Texture2D tex(2, 1, TextureFormat::RGBAFloat);
    tex.SetPixels({Color(1, 0, 0, 1), Color(0, 1, 0, 1)});
    EXPECT_EQ(tex.GetPixel(2, 0), Color(1, 0, 0, 1));  // repeat
    // Negative coordinates wrap too: in a width of 2, x = -1 becomes 1, and in a height of 1, y =
    // 3 becomes 0. A bare % would give -1 for x.
    EXPECT_EQ(tex.GetPixel(-1, 3), Color(0, 1, 0, 1));
    tex.SetWrapMode(TextureWrapMode::Clamp);
    // Clamping takes the nearest edge pixel: x = 5 becomes 1 and y = -2 becomes 0.
    EXPECT_EQ(tex.GetPixel(5, -2), Color(0, 1, 0, 1));
    // One colour for a texture of two pixels: the array must match the size, and a mismatch
    // throws.
    EXPECT_THROW(tex.SetPixels({Color()}), std::invalid_argument);
}

TEST(Texture2DTest, ApplyUploadsTheCpuPixels) {
    Texture2D tex(1, 1);
    tex.SetPixel(0, 0, Color::white());
    // SetPixel changes only the CPU side; nothing counts as uploaded until Apply.
    EXPECT_TRUE(tex.uploadedPixels().empty());
    tex.Apply();
    // Written after Apply, so the uploaded pixel must stay white: the upload is a snapshot, not a
    // view of the CPU pixels.
    tex.SetPixel(0, 0, Color::black());
    ASSERT_EQ(tex.uploadedPixels().size(), 1u);
    EXPECT_EQ(tex.uploadedPixels()[0], Color::white());
    // With true as the second argument the texture stops being readable, and GetPixel then throws
    // instead of returning old data.
    tex.Apply(false, true);
    EXPECT_THROW(tex.GetPixel(0, 0), std::logic_error);
}

// Pixels handed over whole: a texture keeps them as its format keeps bytes, a render texture that
// gives its own away starts again transparent black.
TEST(Texture2DTest, TakesStoredPixelsAndRenderTexturesHandThemOver) {
    // Each value packs one pixel with red in the lowest byte and alpha in the highest: 0x80402010
    // is red 0x10, green 0x20, blue 0x40, alpha 0x80.
    const std::vector<std::uint32_t> stored = {0x80402010u, 0x00ff7f01u};
    Texture2D rgba(2, 1, stored, TextureFormat::RGBA32, false);
    EXPECT_EQ(rgba.GetPixels32()[0], Color32(0x10, 0x20, 0x40, 0x80));
    EXPECT_EQ(rgba.GetPixels32()[1], Color32(0x01, 0x7f, 0xff, 0x00));
    // The second pixel's alpha byte is 0x00, but RGB24 reads it as 0xff.
    Texture2D rgb(2, 1, stored, TextureFormat::RGB24, true);
    EXPECT_EQ(rgb.GetPixels32()[1], Color32(0x01, 0x7f, 0xff, 0xff));
    EXPECT_TRUE(rgb.mipChain());
    // The packed bytes are converted for the float format: alpha 0x80 is 128, read as 128/255.
    Texture2D floats(2, 1, stored, TextureFormat::RGBAFloat, false);
    EXPECT_FLOAT_EQ(floats.GetPixel(0, 0).a, 128.0f / 255.0f);
    // A 3x1 texture needs three pixels and gets two, so construction fails.
    EXPECT_THROW(Texture2D(3, 1, stored, TextureFormat::RGBA32, false), std::invalid_argument);

    RenderTexture target(2, 1);
    // std::copy does not grow its target, so pixels() must already hold width * height entries on
    // a render texture nothing has drawn to.
    std::copy(stored.begin(), stored.end(), target.pixels().begin());
    EXPECT_EQ(target.TakePixels(), stored);
    EXPECT_FALSE(target.IsCreated());
    EXPECT_EQ(target.GetPixel32(1, 0), Color32(0, 0, 0, 0));
}

// --- materials ---------------------------------------------------------------------------

// Each kind set by name reads back by id and the other way round, and reads as no other kind.
TEST_F(RenderTest, MaterialPropertiesAnswerByNameAndByIdInTheirOwnKind) {
    auto* m = Material::Create("Standard");
    Texture2D tex(2, 2);
    // One row per property kind, with the same value set by name and by id so that a single check
    // serves both ways.
    struct Case {
        const char* name;
        MaterialPropertyType type;
        std::function<void(const char*)> setByName;
        std::function<void(int)> setById;
        std::function<bool(int)> holdsSetValue;
    };
    // The lambdas capture m and tex by reference, so both must outlive this table. Each kind
    // appears once, which the GetPropertyNames check below relies on.
    const std::vector<Case> cases = {
        {"_Glossiness", MaterialPropertyType::Float, [&](const char* n) { m->SetFloat(n, 0.5f); },
         [&](int id) { m->SetFloat(id, 0.5f); }, [&](int id) { return m->GetFloat(id) == 0.5f; }},
        {"_Cull", MaterialPropertyType::Int, [&](const char* n) { m->SetInt(n, 2); },
         [&](int id) { m->SetInt(id, 2); }, [&](int id) { return m->GetInt(id) == 2; }},
        {"_Tint", MaterialPropertyType::Color,
         [&](const char* n) { m->SetColor(n, Color(1, 0, 0, 1)); },
         [&](int id) { m->SetColor(id, Color(1, 0, 0, 1)); },
         [&](int id) { return m->GetColor(id) == Color(1, 0, 0, 1); }},
        {"_Wind", MaterialPropertyType::Vector,
         [&](const char* n) { m->SetVector(n, Vector4(1, 2, 3, 4)); },
         [&](int id) { m->SetVector(id, Vector4(1, 2, 3, 4)); },
         [&](int id) { return m->GetVector(id) == Vector4(1, 2, 3, 4); }},
        {"_Detail", MaterialPropertyType::Texture, [&](const char* n) { m->SetTexture(n, &tex); },
         [&](int id) { m->SetTexture(id, &tex); },
         [&](int id) { return m->GetTexture(id) == &tex; }},
    };
    // Maps a kind to its own Has function, so the loop can ask about every kind for one id.
    auto holdsKind = [&](int id, MaterialPropertyType type) {
        switch (type) {
            case MaterialPropertyType::Float:
                return m->HasFloat(id);
            case MaterialPropertyType::Int:
                return m->HasInt(id);
            case MaterialPropertyType::Color:
                return m->HasColor(id);
            case MaterialPropertyType::Vector:
                return m->HasVector(id);
            case MaterialPropertyType::Texture:
                return m->HasTexture(id);
        }
        return false;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int id = Shader::PropertyToID(c.name);
        // Checked before the set, so the later reads can't pass on a value the shader supplied.
        EXPECT_FALSE(m->HasProperty(c.name));
        c.setByName(c.name);
        EXPECT_TRUE(c.holdsSetValue(id));
        EXPECT_EQ(m->GetPropertyType(c.name), c.type);
        // Exactly one of the five kinds may answer yes. Colour and vector both hold four floats,
        // yet neither may pass for the other.
        for (const auto& other : cases) EXPECT_EQ(holdsKind(id, other.type), other.type == c.type);
        // The list must hold this one name only, so the "ById" property of the same kind is added
        // after this check.
        EXPECT_EQ(m->GetPropertyNames(c.type), std::vector<std::string>{c.name});

        // A fresh name, such as "_GlossinessById", starts unset, so its value can only come from
        // the set by id; HasProperty then finds it by name.
        const std::string byId = std::string(c.name) + "ById";
        c.setById(Shader::PropertyToID(byId));
        EXPECT_TRUE(m->HasProperty(byId));
        EXPECT_TRUE(c.holdsSetValue(Shader::PropertyToID(byId)));
    }
    // Absent properties, and a property read as another kind, give the kind's zero.
    EXPECT_EQ(m->GetFloat("_Missing"), 0.0f);
    // "_Glossiness" holds a float here, so reading it as a colour gives clear rather than a
    // conversion of 0.5.
    EXPECT_EQ(m->GetColor("_Glossiness"), Color::clear());
    EXPECT_EQ(m->GetTexture("_Missing"), nullptr);
    // Setting a name as another kind changes its kind.
    m->SetInt("_Glossiness", 3);
    EXPECT_FALSE(m->HasFloat("_Glossiness"));
    EXPECT_EQ(m->GetInt("_Glossiness"), 3);
    // The main colour is the "_Color" property.
    m->SetColor(Color(0, 1, 0, 1));
    EXPECT_EQ(m->GetColor("_Color"), Color(0, 1, 0, 1));
}

TEST_F(RenderTest, PropertyIdsAreFixedNumbersOfTheName) {
    // The second name is built at run time, so the id must depend on the characters and not on the
    // address of the literal.
    EXPECT_EQ(Shader::PropertyToID("_Color"), Shader::PropertyToID(std::string("_Col") + "or"));
    EXPECT_NE(Shader::PropertyToID("_Color"), Shader::PropertyToID("_color"));
    // The same in every world and run: CRC-32 of the bytes.
    EXPECT_EQ(Shader::PropertyToID("123456789"), static_cast<int>(0xCBF43926u));
}

TEST_F(RenderTest, MaterialLoadsItsPropertiesFromContent) {
    MountContent("tests/engine/fixtures/render_content");
    auto* m = Resources::Load<Material>("Materials/Balloon");
    // On failure the captured log is printed with the assertion, which helps to tell why the asset
    // did not load.
    ASSERT_NE(m, nullptr) << log.Dump();
    EXPECT_EQ(m->shaderName(), "Standard");
    EXPECT_EQ(m->GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(m->GetInt("_Cull"), 2);
    EXPECT_EQ(m->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(m->GetVector(Shader::PropertyToID("_Wind")), Vector4(1, 2, 3, 4));
    // A second load of the same path returns the same object, so changes to a loaded material are
    // seen by everyone who loads it.
    EXPECT_EQ(Resources::Load<Material>("Materials/Balloon"), m);
}

TEST_F(RenderTest, RendererMakesItsOwnCopyOfASharedMaterialAtTheFirstRead) {
    auto* shared = Material::Create("Standard");
    shared->SetName("Paint");
    shared->SetColor(Color(1, 0, 0, 1));
    auto* a = SceneObject::Create("A")->AddComponent<Renderer>();
    auto* b = SceneObject::Create("B")->AddComponent<Renderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // This read makes the copy and puts it in the renderer's slot; setting the shared material
    // alone does not.
    Material* own = a->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Paint (Instance)");
    EXPECT_EQ(own->color(), Color(1, 0, 0, 1));
    own->SetColor(Color(0, 0, 1, 1));
    // Turning the copy blue must leave the shared material red, so the properties are copied and
    // not shared.
    EXPECT_EQ(shared->color(), Color(1, 0, 0, 1));
    // Later reads, the shared one included, give the copy; the other renderer keeps the asset.
    EXPECT_EQ(a->material(), own);
    EXPECT_EQ(a->sharedMaterial(), own);
    EXPECT_EQ(b->sharedMaterial(), shared);
    // A material set afterwards is used as it is, and copied again on the next read.
    a->SetMaterial(shared);
    EXPECT_EQ(a->sharedMaterial(), shared);
    // Setting a material has to clear the record that the slot already holds a copy, or this read
    // would hand out the shared material itself.
    EXPECT_NE(a->material(), shared);

    // Every slot gets one copy, made once.
    auto* second = Material::Create("Unlit");
    b->SetSharedMaterials({shared, second, nullptr});
    auto copies = b->materials();
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_NE(copies[0], shared);
    EXPECT_NE(copies[1], second);
    // An empty slot stays null and keeps its place, so slot indices match the list that was set.
    EXPECT_EQ(copies[2], nullptr);
    // Compares pointers, so a second read that made new copies would fail.
    EXPECT_EQ(b->materials(), copies);
    EXPECT_EQ(b->sharedMaterials(), copies);

    auto* empty = SceneObject::Create("Empty")->AddComponent<Renderer>();
    EXPECT_EQ(empty->material(), nullptr);
    EXPECT_EQ(empty->sharedMaterial(), nullptr);
}

TEST_F(RenderTest, AScenesAmbientLightReachesTheRenderSettingsWhenItWakes) {
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity(), 1);
    // Set to a value other than the scene's, so the later 0.3 proves that loading replaced it.
    RenderSettings::SetAmbientEquatorColor(Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(RenderSettings::ambientEquatorColor(), Color(0.5f, 0.5f, 0.5f, 1));
    MountContent("tests/engine/fixtures/render_content");
    SceneManager::LoadScene("Lit");
    // The scene's settings are checked only after a frame has run, following the LoadScene
    // request.
    Frames(1);
    EXPECT_EQ(RenderSettings::ambientSkyColor(), Color(0.2f, 0.4f, 0.8f, 1));
    EXPECT_EQ(RenderSettings::ambientEquatorColor(), Color(0.3f, 0.3f, 0.3f, 1));
    EXPECT_EQ(RenderSettings::ambientGroundColor(), Color(0.1f, 0.05f, 0, 1));
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity(), 1.5f);
}

TEST_F(RenderTest, SkyboxAndProbeAnchorAreReadBackAndDroppedWithTheirObjects) {
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
    auto* sky = Material::Create("Skybox/Gradient");
    RenderSettings::SetSkybox(sky);
    EXPECT_EQ(RenderSettings::skybox(), sky);

    auto* probe = SceneObject::Create("Probe")->AddComponent<ReflectionProbe>();
    auto* renderer = SceneObject::Create("Floor")->AddComponent<Renderer>();
    EXPECT_EQ(renderer->probeAnchor(), nullptr);
    renderer->SetProbeAnchor(probe->transform());
    EXPECT_EQ(renderer->probeAnchor(), probe->transform());
    // Destroying the object takes its transform with it. The renderer must then answer null
    // instead of a dangling pointer, with no call to clear the anchor.
    Object::DestroyImmediate(probe->sceneObject());
    EXPECT_EQ(renderer->probeAnchor(), nullptr);
}

}  // namespace
