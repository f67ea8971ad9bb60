// Painting on meshes: a paint target's textures and islands, dabs read back from the mask at the
// touched point, wipes, the seams spread over, and the finger and contact painters with their
// events and sound.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "coloring/painting/collision_painter.h"
#include "coloring/painting/color_config.h"
#include "coloring/painting/mouse_painter.h"
#include "coloring/painting/paint_manager.h"
#include "coloring/painting/paintable.h"
#include "engine/app/screen.h"
#include "engine/app/system_info.h"
#include "engine/audio/audio_middleware.h"
#include "engine/camera/camera.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/voice/sound_config.h"
#include "tests/interaction/fake_touch_service.h"
#include "tests/kit/world_test.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using Game::Levels::Activities::Activities::Shared::PaintingSystem::Paintable;
using Game::Levels::Activities::Activities::Shared::Scripts::ColorConfig;

constexpr int kSide = Paintable::TEXTURE_SIZE;

// The test mesh: two faces side by side, each its own UV island.
Vector2 UVOf(Vector3 world) {
    // World x from -1 to 0 becomes u 0.05 to 0.45, and y from -0.5 to 0.5 becomes v 0.05 to 0.95.
    // The point (-0.5, 0) gives u 0.05 + 0.5 * 0.4 = 0.25 and v 0.5.
    if (world.x < 0) return {0.05f + (world.x + 1.0f) * 0.4f, 0.05f + (world.y + 0.5f) * 0.9f};
    // The right face takes x from 0 to 1 into u 0.55 to 0.95, so (0.5, 0) lands at (0.75, 0.5). An
    // x of exactly 0 counts as this face, and u 0.45 to 0.55 belongs to neither.
    return {0.55f + world.x * 0.4f, 0.05f + (world.y + 0.5f) * 0.9f};
}

// Gives each test a paint manager, one started target and a camera facing it. Paint is put on at
// world points and checked through UVOf, which must match the mesh's own UV layout or the checks
// look at the wrong texels.
class MeshPaintingTest : public testkit::WorldTest {
protected:
    PaintManager* manager = nullptr;
    Paintable* target = nullptr;
    engine::Camera* camera = nullptr;

    void SetUp() override {
        // Mounted first, because the manager and the mesh below are both loaded from this content.
        MountContent("content");
        engine::Screen::SetResolution(800, 600, true);
        auto* cameraObject = engine::SceneObject::Create("Camera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        manager = engine::Instantiate(
                      engine::Resources::Load<engine::SceneObject>("Painting/PaintManager"))
                      ->GetComponent<PaintManager>();
        target = Spawn();
        // A target makes its textures when it starts, so one frame has to pass before a test may
        // paint on it or read its mask.
        Frames(1);
    }

    // Returns a target that has its manager but has not started. The caller runs a frame before
    // painting; one test skips that frame on a copy of its own to see that nothing happens.
    Paintable* Spawn() {
        auto* go = engine::Instantiate(
            engine::Resources::Load<engine::SceneObject>("Painting/PaintableTestMesh"));
        auto* paintable = go->GetComponent<Paintable>();
        paintable->SetPaintManager(manager);
        return paintable;
    }

    // The texel of a texture at uv, read back as game code reads it.
    static Color ReadBack(engine::RenderTexture* texture, Vector2 uv) {
        // Copies the whole texture for a single texel. That is slow but goes through the same
        // ReadPixels path on each back end, so a flipped render target would show up here.
        engine::Texture2D copy(kSide, kSide);
        // ReadPixels reads whichever render texture is active, so the wanted one is made active
        // for the copy and the previous one is put back, leaving later drawing undisturbed.
        auto* before = engine::RenderTexture::active();
        engine::RenderTexture::SetActive(texture);
        copy.ReadPixels(engine::Rect(0, 0, kSide, kSide), 0, 0);
        engine::RenderTexture::SetActive(before);
        // The cast cuts off the fraction, so uv picks the texel it falls in. Both parts must stay
        // below 1: a value of 1 would ask for column or row kSide, one past the last.
        return copy.GetPixel(static_cast<int>(uv.x * kSide), static_cast<int>(uv.y * kSide));
    }
    // The mask holds the paint as dabbed, confined to the islands. ShownAt reads the texture the
    // material samples, where paint also runs over the seams; tests choose between them on
    // purpose.
    Color MaskAt(Vector3 world) const { return ReadBack(target->getMask(), UVOf(world)); }
    Color ShownAt(Vector3 world) const { return ReadBack(target->getExtend(), UVOf(world)); }
    // Drops the depth, since a touch has just a place on the screen. The painter has to find the
    // world point again from the camera.
    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
};

TEST_F(MeshPaintingTest, AStartedTargetHasItsTexturesIslandsAndShowsTheSpreadMask) {
    for (auto* t :
         {target->getMask(), target->getExtend(), target->getUVIslands(), target->getSupport()}) {
        // Stops the test on a missing texture, as the size checks below would go through a null
        // pointer.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->width(), kSide);
        EXPECT_EQ(t->height(), kSide);
    }
    // The material must be given the spread texture. With the bare mask bound instead, unpainted
    // lines could show along the seams.
    EXPECT_EQ(target->getRenderer()->material()->GetTexture("_MaskTexture"), target->getExtend());
    // The islands: both faces, not the gap between them nor the border.
    EXPECT_EQ(ReadBack(target->getUVIslands(), UVOf({-0.5f, 0, 0})).a, 1.0f);
    EXPECT_EQ(ReadBack(target->getUVIslands(), UVOf({0.5f, 0, 0})).a, 1.0f);
    // u 0.5 is in the middle of the gap between 0.45 and 0.55, and the next check's 0.01 is inside
    // the 0.05 border.
    EXPECT_EQ(ReadBack(target->getUVIslands(), {0.5f, 0.5f}).a, 0.0f);
    EXPECT_EQ(ReadBack(target->getUVIslands(), {0.01f, 0.01f}).a, 0.0f);
    EXPECT_FALSE(target->IsPainted());
    // The buffer is named after the manager's object, and the suffix comes from instantiating the
    // prefab.
    EXPECT_EQ(manager->command().name(), "CommmandBuffer - PaintManager(Clone)");
}

TEST_F(MeshPaintingTest, ADabPaintsNearItsPointInRedByDefaultAndAWipeClearsIt) {
    // No colour is passed, so this covers the default one.
    manager->Paint(target, {-0.5f, 0, 0}, 0.1f, 1, 1);
    EXPECT_TRUE(target->IsPainted());
    EXPECT_EQ(MaskAt({-0.5f, 0, 0}), Color(1, 0, 0, 1));
    // About 0.054 from the centre, well within the radius of 0.1. The next point is 0.3 away and
    // the one on the other face a whole unit.
    EXPECT_EQ(MaskAt({-0.45f, 0.02f, 0}), Color(1, 0, 0, 1));
    EXPECT_EQ(MaskAt({-0.2f, 0, 0}).a, 0.0f) << "out of reach";
    EXPECT_EQ(MaskAt({0.5f, 0, 0}).a, 0.0f) << "the other face";
    EXPECT_EQ(ShownAt({-0.5f, 0, 0}), Color(1, 0, 0, 1));
    // The support texture must hold the finished dab too, since the next dab starts from it. If it
    // lagged behind, the second dab would wipe out the first.
    EXPECT_EQ(ReadBack(target->getSupport(), UVOf({-0.5f, 0, 0})), Color(1, 0, 0, 1));

    // The next dab keeps the first (it reads the copy) and takes its own colour.
    manager->Paint(target, {0.5f, 0, 0}, 0.1f, 1, 1, Color(0, 0, 1, 1));
    EXPECT_EQ(MaskAt({-0.5f, 0, 0}), Color(1, 0, 0, 1));
    EXPECT_EQ(MaskAt({0.5f, 0, 0}), Color(0, 0, 1, 1));

    // Clears both faces at once, and the shown texture with the mask, so no old paint stays
    // visible until the next dab.
    target->ResetMask();
    EXPECT_EQ(MaskAt({-0.5f, 0, 0}).a, 0.0f);
    EXPECT_EQ(MaskAt({0.5f, 0, 0}).a, 0.0f);
    EXPECT_EQ(ShownAt({-0.5f, 0, 0}).a, 0.0f);
    EXPECT_TRUE(target->IsPainted()) << "a wipe leaves the flag";

    manager->Paint(target, {-0.5f, 0, 0}, 0.1f, 1, 1, Color(0, 1, 0, 1));
    EXPECT_EQ(MaskAt({-0.5f, 0, 0}), Color(0, 1, 0, 1)) << "painting again works at once";
}

TEST_F(MeshPaintingTest, TheShownTextureSpreadsPaintPastTheIslandsBorder) {
    // Paint reaching the left face's left edge: the texel just outside the island takes it in
    // the shown texture, never in the mask.
    manager->Paint(target, {-1, 0, 0}, 0.2f, 1, 1);
    // The left face starts at u 0.05: column 26 is its first, column 25 just outside.
    const float v = UVOf({-1, 0, 0}).y;
    // The half texel aims at the middle of a column, so the cast in ReadBack cannot slip to a
    // neighbour: 26.5 / kSide * kSide is cut to 26. The far column lies five before the island's
    // first, past where the spread may reach.
    const Vector2 inside{26.5f / kSide, v}, outside{25.5f / kSide, v}, far{21.5f / kSide, v};
    // These two checks prove that the columns really lie on either side of the border; without
    // them the paint checks below could pass at the wrong place.
    EXPECT_EQ(ReadBack(target->getUVIslands(), inside).a, 1.0f);
    EXPECT_EQ(ReadBack(target->getUVIslands(), outside).a, 0.0f);
    EXPECT_EQ(ReadBack(target->getMask(), inside), Color(1, 0, 0, 1));
    EXPECT_EQ(ReadBack(target->getMask(), outside).a, 0.0f);
    EXPECT_EQ(ReadBack(target->getExtend(), outside), Color(1, 0, 0, 1));
    EXPECT_EQ(ReadBack(target->getExtend(), far).a, 0.0f);
}

TEST_F(MeshPaintingTest, PaintingReadsBackAlikeOnBackEndsWhoseTargetsRunTopDown) {
    // Set before the new target is spawned and started, so all its textures are made and drawn
    // under this device type. The fixture's own target started under the earlier one.
    engine::SystemInfo::SetGraphicsDeviceType(engine::GraphicsDeviceType::Vulkan);
    Paintable* other = Spawn();
    Frames(1);
    // The dabs sit off the middle line so that a flip shows. Here v is 0.05 + 0.8 * 0.9 = 0.77,
    // and mirrored it would be 0.23; a dab at y 0 reads the same either way up.
    manager->Paint(other, {-0.5f, 0.3f, 0}, 0.1f, 1, 1);
    manager->Paint(other, {0.5f, -0.3f, 0}, 0.1f, 1, 1, Color(0, 0, 1, 1));
    EXPECT_EQ(ReadBack(other->getMask(), UVOf({-0.5f, 0.3f, 0})), Color(1, 0, 0, 1));
    EXPECT_EQ(ReadBack(other->getMask(), UVOf({0.5f, -0.3f, 0})), Color(0, 0, 1, 1));
    // The mirror image of the first dab on the same face, where an upside-down mask would have put
    // the paint.
    EXPECT_EQ(ReadBack(other->getMask(), UVOf({-0.5f, -0.3f, 0})).a, 0.0f);
    // What the mesh shows is sampled at its own texture coordinates, unflipped.
    EXPECT_EQ(other->getExtend()
                  ->GetPixel32(static_cast<int>(UVOf({-0.5f, 0.3f, 0}).x * kSide),
                               static_cast<int>(UVOf({-0.5f, 0.3f, 0}).y * kSide))
                  .r,
              255);
}

TEST_F(MeshPaintingTest, BeforeStartingOrAfterReleaseATargetIsLeftAlone) {
    auto* go = engine::Instantiate(
        engine::Resources::Load<engine::SceneObject>("Painting/PaintableTestMesh"));
    // No frame runs between here and the checks, so this target has not started and has no
    // textures to paint, wipe or release.
    auto* fresh = go->GetComponent<Paintable>();
    fresh->SetPaintManager(manager);
    manager->Paint(fresh, {-0.5f, 0, 0}, 0.1f, 1, 1);
    fresh->ResetMask();
    EXPECT_EQ(fresh->getMask(), nullptr);
    EXPECT_FALSE(fresh->IsPainted());
    fresh->ReleaseTexture();

    manager->Paint(target, {-0.5f, 0, 0}, 0.1f, 1, 1);
    target->ReleaseTexture();
    EXPECT_FALSE(target->IsPainted());
    // The release frees the texture's storage but leaves the object in place, so getMask is not
    // null here, unlike on a target that never started.
    EXPECT_FALSE(target->getMask()->IsCreated());

    // Copied now, because the object is gone by the time the log is searched.
    const std::string name = target->sceneObject()->name();
    engine::Object::Destroy(target->sceneObject());
    Frames(1);
    EXPECT_TRUE(log.Has("Destroying " + name + " "));
}

// The finger painter over the test mesh, touches from a fake touch service.
class MousePainterTest : public MeshPaintingTest {
protected:
    // Shared with the painter through Construct, so a touch pressed here is one the painter sees.
    std::shared_ptr<InteractionTests::FakeTouchService> touches =
        std::make_shared<InteractionTests::FakeTouchService>();
    MousePainter* painter = nullptr;
    Tamblin::Audio::SoundConfig* sound =
        engine::ConfigAsset::CreateInstance<Tamblin::Audio::SoundConfig>();
    // One line per notice with x and y to one decimal, which hides the small shift between the
    // point touched and the point hit. Order and repeats are both checked.
    std::vector<std::string> events;

    void SetUp() override {
        MeshPaintingTest::SetUp();
        ASSERT_TRUE(engine::AudioMiddleware::LoadSoundGroups(R"({"groups": {
            "SFX_Paint": {"3d": true, "variations": [{"name": "paint", "length": 30}]}}})"));
        sound->SetSoundKey("SFX_Paint");
        auto* go = engine::SceneObject::Create("Painter");
        // Kept inactive while it is wired, so the painter is first enabled with its services,
        // camera and handlers already in place.
        go->SetActive(false);
        painter = go->AddComponent<MousePainter>();
        painter->Construct(manager, touches);
        painter->SetPaintingSFX(sound);
        painter->Camera = camera;
        painter->paintColor = Color(0, 1, 0, 1);
        painter->radius = 0.1f;
        auto record = [this](const char* what) {
            // The handlers hold the fixture's address and write into its event list, which is why
            // TearDown has to clear them.
            return [this, what](Vector3 p) {
                events.push_back(fmt::format("{} {:.1f} {:.1f}", what, p.x, p.y));
            };
        };
        painter->OnStartPainting.Add(record("start"));
        painter->OnPaintingContinues.Add(record("continue"));
        painter->OnStopPainting.Add(record("stop"));
        go->SetActive(true);
    }

    // The world ends after this fixture's members: its last notices must not reach them.
    void TearDown() override {
        // A painter that was already destroyed has no handlers left to clear and must not be
        // touched.
        if (engine::IsAlive(painter)) {
            painter->OnStartPainting.Clear();
            painter->OnPaintingContinues.Clear();
            painter->OnStopPainting.Clear();
        }
    }

    bool SoundPlaying() const { return engine::AudioMiddleware::IsSoundGroupPlaying("SFX_Paint"); }
    // Pressing an id that is already down moves that finger, which is how the tests draw strokes
    // and slide off the mesh.
    void Press(int id, Vector3 world) { touches->Press(id, ScreenOf(world)); }
};

TEST_F(MousePainterTest, AStrokeStartsContinuesAndStopsWithItsSound) {
    Press(1, {-0.5f, 0, 0});
    Frames(1);
    Press(1, {-0.3f, 0, 0});
    Frames(1);
    EXPECT_THAT(events, testing::ElementsAre("start -0.5 0.0", "continue -0.3 0.0"));
    EXPECT_TRUE(painter->HasPainted());
    EXPECT_TRUE(painter->IsPainting());
    EXPECT_TRUE(SoundPlaying());
    EXPECT_EQ(engine::AudioMiddleware::VoicesOf("SFX_Paint").size(), 1u) << "started once";
    EXPECT_EQ(MaskAt({-0.5f, 0, 0}), Color(0, 1, 0, 1));
    EXPECT_EQ(MaskAt({-0.3f, 0, 0}), Color(0, 1, 0, 1));
    // The hit is on the box's front face, a little nearer the camera.
    EXPECT_NEAR(painter->transform()->position().x, -0.3f, 0.01f) << "the painter follows";
    // The box is 0.1 deep around z 0 and the camera looks from z -10, so the ray meets it at
    // -0.05.
    EXPECT_NEAR(painter->transform()->position().z, -0.05f, 1e-3f);

    // The stop arrives during the release itself, with no frame run, and carries a zero point
    // because there is no hit to report.
    touches->Release(1);
    EXPECT_THAT(events,
                testing::ElementsAre("start -0.5 0.0", "continue -0.3 0.0", "stop 0.0 0.0"));
    EXPECT_FALSE(painter->IsPainting());
    EXPECT_FALSE(SoundPlaying());

    // Without clearing HasPainted the next stroke continues; cleared, it starts again.
    Press(2, {0.5f, 0, 0});
    Frames(1);
    touches->Release(2);
    painter->SetHasPainted(false);
    Press(3, {0.5f, 0, 0});
    Frames(1);
    EXPECT_THAT(events, testing::ElementsAre("start -0.5 0.0", "continue -0.3 0.0", "stop 0.0 0.0",
                                             "continue 0.5 0.0", "stop 0.0 0.0", "start 0.5 0.0"));
}

TEST_F(MousePainterTest, TwoFingersPaintEachFrameAndOnlyTheLastLiftStops) {
    Press(1, {-0.5f, 0, 0});
    Press(2, {0.5f, 0, 0});
    Frames(1);
    // Both fingers paint in the same frame, but the first has already set HasPainted, so the
    // second counts as a continuation.
    EXPECT_THAT(events, testing::ElementsAre("start -0.5 0.0", "continue 0.5 0.0"));
    touches->Cancel(1);
    Frames(1);
    EXPECT_TRUE(SoundPlaying());
    EXPECT_EQ(events.back(), "continue 0.5 0.0");
    touches->Release(2);
    EXPECT_EQ(events.back(), "stop 0.0 0.0");
    EXPECT_FALSE(SoundPlaying());
}

TEST_F(MousePainterTest, MissesPaintNothingAndStopNothing) {
    Press(1, {5, 5, 0});  // over no collider
    Frames(2);
    auto* plain = engine::SceneObject::Create("Plain");
    plain->transform()->SetPosition({0, 3, 0});
    // Covers x -1 to 1 and y 2.5 to 3.5, clear of the test mesh, so the ray hits this box and
    // finds no Paintable on it.
    plain->AddComponent<engine::BoxCollider>()->SetSize({2, 1, 0.1f});
    Press(1, {0, 3, 0});  // a collider without a paint target
    Frames(2);
    touches->Release(1);
    // Even the release sends nothing: a stop needs a stroke that has started.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(painter->HasPainted());
    EXPECT_TRUE(engine::AudioMiddleware::VoicesOf("SFX_Paint").empty());
    EXPECT_TRUE(engine::AudioMiddleware::plays().empty());

    // A frame of misses in the middle of a stroke is no stop.
    Press(1, {-0.5f, 0, 0});
    Frames(1);
    Press(1, {5, 5, 0});
    Frames(1);
    EXPECT_THAT(events, testing::ElementsAre("start -0.5 0.0"));
    EXPECT_TRUE(painter->IsPainting());
}

TEST_F(MousePainterTest, PaintsOnlyWithACameraWhileEnabledAndDisablingEndsTheStroke) {
    painter->Camera = nullptr;
    Press(1, {-0.5f, 0, 0});
    Frames(1);
    EXPECT_TRUE(events.empty());
    painter->Camera = camera;
    // The finger is still down from before, so painting begins without a new press once there is a
    // camera.
    Frames(1);
    EXPECT_THAT(events, testing::ElementsAre("start -0.5 0.0"));

    // Switching the object off has to end the stroke at once, or the sound would go on with no
    // painter left to stop it.
    painter->sceneObject()->SetActive(false);
    EXPECT_THAT(events, testing::ElementsAre("start -0.5 0.0", "stop 0.0 0.0"));
    EXPECT_FALSE(SoundPlaying());
    Press(1, {-0.3f, 0, 0});
    painter->sceneObject()->SetActive(true);
    Frames(1);
    // Finger 1 is still held when the painter comes back, yet it must be pressed anew before it
    // paints.
    EXPECT_EQ(events.size(), 2u) << "touches seen while disabled are not kept";
    EXPECT_EQ(MaskAt({-0.3f, 0, 0}).a, 0.0f);
}

TEST_F(MeshPaintingTest, ACollisionPaintsItsFirstContactOnTheOtherSidesTarget) {
    auto* painter = engine::SceneObject::Create("Brush")->AddComponent<CollisionPainter>();
    painter->SetPaintManager(manager);
    painter->paintColor = Color(1, 1, 0, 1);
    painter->radius = 0.1f;
    auto* collider = target->sceneObject()->GetComponent<engine::Collider>();
    engine::ContactPoint contact;
    contact.point = {0.5f, 0.2f, 0};
    // Called directly with a made-up contact, so no physics step is needed and the painted point
    // is known exactly.
    painter->OnCollisionStay(engine::Collision(collider, {}, {contact}));
    EXPECT_EQ(MaskAt({0.5f, 0.2f, 0}), Color(1, 1, 0, 1));

    // Another object without a paint target, or no contacts: nothing.
    auto* plain = engine::SceneObject::Create("Plain")->AddComponent<engine::BoxCollider>();
    painter->OnCollisionStay(engine::Collision(plain, {}, {contact}));
    // Nothing is checked after these two calls; they pass by returning without a fault on a
    // missing target and an empty contact list.
    painter->OnCollisionStay(engine::Collision(collider, {}, {}));
}

class ColorConfigTest : public testkit::WorldTest {};

TEST_F(ColorConfigTest, EachHeroGetsItsOwnLineAndEveryOtherNamePibbos) {
    using Tamblin::Audio::SoundConfig;
    ColorConfig config;
    // Three separate instances, so comparing pointers tells which line was chosen.
    config.ZinniColorVO = engine::ConfigAsset::CreateInstance<SoundConfig>();
    config.PibboColorVO = engine::ConfigAsset::CreateInstance<SoundConfig>();
    config.BunjoColorVO = engine::ConfigAsset::CreateInstance<SoundConfig>();
    // The config is given a character and has to reach the name through its actor, so both
    // components are built and joined here.
    auto hero = [](const std::string& name) {
        auto* go = engine::SceneObject::Create(name);
        auto* actor = go->AddComponent<Game::Interaction::Actors::Actor>();
        actor->SetName(name);
        auto* character = go->AddComponent<Tamblin::Levels::Characters::CharacterComponent>();
        character->SetActor(actor);
        return character;
    };
    EXPECT_EQ(config.GetSoundForVorbo(hero("actor_character_zinni")), config.ZinniColorVO.get());
    EXPECT_EQ(config.GetSoundForVorbo(hero("actor_character_bunjo")), config.BunjoColorVO.get());
    EXPECT_EQ(config.GetSoundForVorbo(hero("actor_character_pibbo")), config.PibboColorVO.get());
    EXPECT_EQ(config.GetSoundForVorbo(hero("someone_else")), config.PibboColorVO.get());
    // A missing character is treated like an unknown name.
    EXPECT_EQ(config.GetSoundForVorbo(nullptr), config.PibboColorVO.get());
    config.PibboColorVO = nullptr;
    EXPECT_EQ(config.GetSoundForVorbo(hero("someone")), nullptr) << "unset: the caller checks";
}

}  // namespace
