// The crayon factory's gallery room: frames filled from the picture store, the floor box by
// count, greetings and the delayed celebration, lamps and props, and an opened picture walking
// the heroes to the free spots beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "coloring/crayon_factory/audio_manager.h"
#include "coloring/crayon_factory/gallery_characters_controller.h"
#include "coloring/crayon_factory/gallery_controller.h"
#include "coloring/crayon_factory/gallery_item_screen.h"
#include "coloring/crayon_factory/gallery_props.h"
#include "coloring/crayon_factory/transform_movement_projection.h"
#include "coloring/stores/coloring_info_holder.h"
#include "coloring/stores/i_coloring_gallery.h"
#include "core/services/service_container.h"
#include "engine/animation/animator.h"
#include "engine/app/screen.h"
#include "engine/audio/audio_middleware.h"
#include "engine/camera/camera.h"
#include "engine/image/image_conversion.h"
#include "engine/math/quaternion.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "levels/heroes/consts.h"
#include "tests/coloring/fixed_gallery.h"
#include "tests/interaction/fake_touch_service.h"
#include "tests/kit/levels/level_kit.h"
#include "tests/kit/temp_path.h"
#include "tests/kit/world_test.h"

namespace ColoringTests {
namespace {

namespace Gallery = Tamblin::Activities::VorboCrayonFactory::Gallery;
namespace Data = Tamblin::Activities::VorboCrayonFactory::Data;
using engine::Vector3;
using Gallery::GalleryController;
using Quillmoth::Core::ServiceContainer;
using Tamblin::Activities::VorboCrayonFactory::ColoringInfoHolder;
using Tamblin::Activities::VorboCrayonFactory::SubmenuInitialScreen;
using Tamblin::Activities::VorboCrayonFactory::Audio::AudioManager;
using Tamblin::Levels::Activities::CelebrationKind;
using Tamblin::Levels::Characters::AnimationConsts;

// These are layer numbers; the room takes masks, 1 << 10 and 1 << 11. Floor and items lie on
// separate layers, so a tap on the bare floor hits no item.
constexpr int kFloorLayer = 10;
constexpr int kItemLayer = 11;

bool Played(const std::string& key) {
    const auto& plays = engine::AudioMiddleware::plays();
    return std::any_of(plays.begin(), plays.end(), [&](const auto& p) { return p.key == key; });
}

// Counts starts, where Played asks only whether there was one. The lamp and prop checks need the
// number to tell a second tap's effect from the first.
int CountPlayed(const std::string& key) {
    const auto& plays = engine::AudioMiddleware::plays();
    return static_cast<int>(
        std::count_if(plays.begin(), plays.end(), [&](const auto& p) { return p.key == key; }));
}

// The constructor sets up the surroundings: screen, camera, floor, sounds, the fake store and one
// real picture file. A test then fills the store with SavePictures, adds heroes if it needs them,
// builds the room with MakeRoom and starts it with StartRoom. That order matters, as the room
// reads the store when it starts. Taps on the room go through the fake touch service, clicks on
// frames through their buttons.
class GalleryRoomTest : public testkit::WorldTest {
protected:
    // The number of frames in the room, and so the most pictures it asks the store for. Three
    // frames stay on show even when empty, hence the 17 in the floor box fractions below (20 - 3).
    static constexpr int kFrames = 20;

    GalleryRoomTest() {
        engine::Screen::SetResolution(800, 600, true);
        store = std::make_shared<FixedGallery>();
        ServiceContainer::AddService<Data::IColoringGallery>(store);
        touch = std::make_shared<InteractionTests::FakeTouchService>();
        party = std::make_shared<testkit::levels::FakeParty>();

        // Looking straight down at the floor: 60 pixels a unit, screen up is world +z.
        auto* cameraObject = engine::SceneObject::Create("Camera");
        // The tag marks this as the main camera, which the celebration is later expected to face.
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0, 10, 0});
        cameraObject->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // The orthographic size is half the view's height, so 10 units cover 600 pixels.
        // ScreenOver relies on the resulting 60 pixels a unit.
        camera->SetOrthographicSize(5);

        testkit::levels::MakeFloor();  // 20 by 20 on the floor layer, top at y = 0

        auto* audioObject = engine::SceneObject::Create("Audio");
        audio = audioObject->AddComponent<AudioManager>();
        // Plain keys stand in for the sounds, so the tests can look them up in the play log by
        // name.
        audio->galleryLightTurnOn = "light_on";
        audio->galleryLightTurnOff = "light_off";
        audio->galleryPictureOpenClose = "picture";
        audio->gallerySparkles = "sparkles";
        // Ties a pair of mute and unmute events to one hero. The celebration test expects the
        // unmute event on entering and the mute event on leaving.
        audio->events = {{"pibbo", "steps_mute", "steps_unmute"}};

        picturesDir = testkit::TestTempPath("gallery_room_");
        std::filesystem::create_directories(picturesDir);
        // The 8 pixel width serves as a mark: a sprite whose texture is 8 wide was really loaded
        // from this file.
        engine::Texture2D picture(8, 4);
        auto bytes = engine::ImageConversion::EncodeToJPG(picture, 90);
        newestFile = (picturesDir / "newest.jpg").string();
        // Binary mode keeps the image bytes unchanged. The stream is a temporary, so the file is
        // closed and complete by the end of the statement.
        std::ofstream(newestFile, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    // The party holds its heroes raw, and a real one loses each as it goes: with the world
    // going (the room hides on its way out and locks the party's heroes), none is left to find.
    ~GalleryRoomTest() override {
        party->characters.clear();
        world.Shutdown();
        ServiceContainer::RemoveService<Data::IColoringGallery>();
        // Comes last, after the room that loads from this folder is gone.
        std::filesystem::remove_all(picturesDir);
    }

    // Adds to what the store holds, newest first. Just the first entry names a file that exists;
    // the others share a missing one, so their frames count as filled but have nothing to show.
    void SavePictures(int count) {
        for (int i = 0; i < count; ++i) {
            std::string file = i == 0 ? newestFile : (picturesDir / "gone.jpg").string();
            auto uri = Data::GalleryItem::UriOf(file);
            store->items.push_back({"page", "pack", uri, uri, uri});
        }
    }

    void AddHeroes() {
        const char* names[] = {"actor_character_pibbo", "actor_character_zinni",
                               "actor_character_bunjo"};
        // The heroes start at x -1, 0 and 1, inside the initial floor box, which reaches 5 units
        // to either side. The later check for more than 2.5 units from the middle can therefore
        // pass only after a walk.
        for (int i = 0; i < 3; ++i) {
            testkit::levels::HeroOptions options;
            options.name = names[i];
            options.position = {static_cast<float>(i) - 1, 0, -3};
            // Gives the hero a navigation agent, needed to walk over the built floor.
            options.withAgent = true;
            heroes.push_back(testkit::levels::MakeHero(options));
            // The party gets plain pointers, while heroes keeps the rest of what was built. The
            // fixture's destructor empties this list before the world goes.
            party->characters.push_back(heroes.back().character);
        }
    }

    // The room, inactive until Start; frames past the first three hidden, as the content has them.
    GalleryController* MakeRoom(float frameWidth = 300) {
        auto* canvas = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* canvasRect = canvas->GetComponent<engine::RectTransform>();
        // As large as the screen, so a canvas unit is one pixel and the frame width can be
        // compared with world distances.
        canvasRect->SetSizeDelta({800, 600});

        roomObject = engine::SceneObject::Create("Room");
        // Kept inactive while the fields are filled in, so the room does not start half wired.
        roomObject->SetActive(false);
        room = roomObject->AddComponent<GalleryController>();
        room->SetInputService(touch);
        characters = roomObject->AddComponent<Gallery::GalleryCharactersController>();
        characters->SetCharacterParty(party);
        room->charactersController = characters;

        auto* surfaceObject = engine::SceneObject::Create("RoomFloor");
        // Inactive until building on enable is off. The surface then waits for the room, which
        // sets the box by the number of pictures before it builds.
        surfaceObject->SetActive(false);
        surface = surfaceObject->AddComponent<engine::NavMeshSurface>();
        surface->SetBuildOnEnable(false);
        // The walkable floor is built from what lies inside the surface's box, so its size and
        // centre decide how far heroes can go, even though the floor itself is larger.
        surface->SetCollectObjects(engine::CollectObjects::Volume);
        surface->SetLayerMask(1 << kFloorLayer);
        surfaceObject->SetActive(true);
        room->navMesh = surface;
        // The room blends from the initial box to the max box by t = (pictures - 3) / 17, held in
        // 0..1. Eight pictures give 5/17: the width becomes 10 + 8 * 5/17 = 12.35 and the centre's
        // x becomes 1.18.
        room->initialSize = {10, 4, 10};
        room->initialCenter = {0, 0, 0};
        room->maxSize = {18, 4, 10};
        room->maxCenter = {4, 0, 2};
        room->floorMask = 1 << kFloorLayer;
        room->interactableItemMask = 1 << kItemLayer;

        projection = engine::SceneObject::Create("Follow")
                         ->AddComponent<Gallery::TransformMovementProjection>();
        room->movementProjection = projection;

        back = engine::SceneObject::CreateWith<engine::RectTransform>("Back")
                   ->AddComponent<engine::Button>();
        back->transform()->SetParent(canvasRect, false);
        room->backButton = back;
        particles = engine::SceneObject::Create("Sparkles")->AddComponent<engine::ParticleSystem>();
        room->celebrationParticles = particles;

        for (int i = 0; i < kFrames; ++i) {
            // A picture pairs a world object, the frame on the wall, with a button on the canvas
            // that carries the image and takes the click.
            Gallery::GalleryPicture picture;
            auto* frame = engine::SceneObject::Create("Frame" + std::to_string(i));
            frame->transform()->SetPosition({static_cast<float>(i), 1, 4});
            auto* button = engine::SceneObject::CreateWith<engine::RectTransform>(
                "FrameButton" + std::to_string(i));
            button->transform()->SetParent(canvasRect, false);
            button->AddComponent<engine::Image>();
            picture.frame = frame->transform();
            picture.button = button->AddComponent<engine::Button>();
            // The first frames stay on show even when the store is empty; the room has to turn on
            // as many of the others as there are pictures.
            if (i >= room->minAmount) {
                frame->SetActive(false);
                button->SetActive(false);
            }
            room->pictures.push_back(picture);
        }

        auto* frameRectObject = engine::SceneObject::CreateWith<engine::RectTransform>("ViewFrame");
        frameRectObject->transform()->SetParent(canvasRect, false);
        auto* frameRect = frameRectObject->GetComponent<engine::RectTransform>();
        // The width decides where the room looks for floor beside an opened picture: half of it
        // plus 50 pixels to each side. 300 gives 200 pixels and 720 gives 410.
        frameRect->SetSizeDelta({frameWidth, 300});
        room->frameRect = frameRect;

        for (bool left : {true, false}) {
            auto* root = engine::SceneObject::Create(left ? "LeftRoot" : "RightRoot")->transform();
            std::vector<engine::Ref<engine::Transform>> spots;
            // Two spots for each root, one unit in front and one behind, make four places for
            // three heroes. They are children with local offsets, so they move along when the room
            // places the root.
            for (float dz : {1.0f, -1.0f}) {
                auto* spot = engine::SceneObject::Create("Spot")->transform();
                spot->SetParent(root, false);
                spot->SetLocalPosition({0, 0, dz});
                spots.emplace_back(spot);
            }
            (left ? room->leftRoot : room->rightRoot) = root;
            (left ? room->leftOservablePositions : room->rightObservablePositions) = spots;
        }
        return room;
    }

    // Activating the room starts it, and the single frame leaves it in its first-frame state, with
    // one picture decoded at most.
    void StartRoom() {
        roomObject->SetActive(true);
        Frames(1);
    }

    // Null stands for an empty image: no picture for the frame, a missing file, or a picture whose
    // turn to be decoded has not come.
    engine::Sprite* Shown(int frame) const {
        return room->pictures[static_cast<std::size_t>(frame)]
            .button->GetComponent<engine::Image>()
            ->sprite();
    }
    void ClickFrame(int frame) {
        room->pictures[static_cast<std::size_t>(frame)].button->onClick().Invoke();
    }
    // The screen point over a world point of the floor.
    static engine::Vector2 ScreenOver(const Vector3& world) {
        // The world origin is at the screen's centre, (400, 300), so {-2, 0, 0} gives (280, 300).
        // Height plays no part, as the camera looks straight down.
        return {400 + world.x * 60, 300 + world.z * 60};
    }

    // Also registered as the gallery service; tests fill items before the room starts and read
    // asked afterwards.
    std::shared_ptr<FixedGallery> store;
    std::shared_ptr<InteractionTests::FakeTouchService> touch;
    // The party the room drives: the heroes, and what was asked of it as a whole.
    std::shared_ptr<testkit::levels::FakeParty> party;
    std::vector<testkit::levels::TestHero> heroes;
    // The pointers from here on refer to objects of the world and own nothing. The camera and the
    // audio are set by the constructor, the others by MakeRoom.
    engine::Camera* camera = nullptr;
    AudioManager* audio = nullptr;
    engine::SceneObject* roomObject = nullptr;
    GalleryController* room = nullptr;
    Gallery::GalleryCharactersController* characters = nullptr;
    engine::NavMeshSurface* surface = nullptr;
    Gallery::TransformMovementProjection* projection = nullptr;
    engine::Button* back = nullptr;
    engine::ParticleSystem* particles = nullptr;
    std::filesystem::path picturesDir;
    std::string newestFile;
};

TEST_F(GalleryRoomTest, FramesShowTheNewestPicturesAndTheFloorGrowsWithTheirCount) {
    struct Case {
        int saved;
        int activeFrames;  // frames on show after start-up
        float t;           // of the floor box, from initial to max
    };
    // Zero and two pictures stay below the three frames on show, so t is 0. Eight give 5/17.
    // Twenty-five are cut to the 20 frames and give 1.
    for (Case c : {Case{0, 3, 0}, Case{2, 3, 0}, Case{8, 8, 5.0f / 17.0f}, Case{25, 20, 1}}) {
        SCOPED_TRACE(c.saved);
        // The cases share one world and one store, so the previous pictures are dropped here and
        // the previous room is destroyed at the end of the loop.
        store->items.clear();
        SavePictures(c.saved);
        MakeRoom();
        StartRoom();
        // The room asks for as many pictures as it has frames, not for everything stored.
        EXPECT_EQ(store->asked, kFrames);
        EXPECT_EQ(room->quantity(), std::min(c.saved, kFrames));
        int active = 0;
        for (auto& picture : room->pictures) active += picture.button->sceneObject()->activeSelf();
        EXPECT_EQ(active, c.activeFrames);
        // Only the newest file exists: the other frames show an empty image.
        if (c.saved > 0) {
            ASSERT_NE(Shown(0), nullptr);
            EXPECT_EQ(Shown(0)->texture()->width(), 8);
            EXPECT_EQ(room->pictures[0].sprite.get(), Shown(0));
        }
        for (int i = 1; i < 3; ++i) EXPECT_EQ(Shown(i), nullptr);

        const Vector3 size = room->initialSize + (room->maxSize - room->initialSize) * c.t;
        const Vector3 center = room->initialCenter + (room->maxCenter - room->initialCenter) * c.t;
        EXPECT_NEAR(surface->size().x, size.x, 1e-4f);
        EXPECT_NEAR(surface->center().x, center.x, 1e-4f);
        EXPECT_NEAR(surface->center().z, center.z, 1e-4f);
        EXPECT_TRUE(surface->hasData());
        // The follow point's right limit is the right side of the floor box. For eight pictures
        // that is 1.18 + 12.35 / 2, about 7.35.
        EXPECT_NEAR(projection->rightEdge, center.x + size.x * 0.5f, 1e-4f);

        // Filled frames open; the others do not react.
        std::vector<engine::Sprite*> opened;
        room->AddOnPictureSelect([&](engine::Sprite* s) { opened.push_back(s); });
        room->Show();
        ClickFrame(2);
        // A frame counts as filled by its index, not by its image: with eight saved, frame 2
        // points to the missing file and still opens.
        EXPECT_EQ(opened.size(), c.saved > 2 ? 1u : 0u);
        // The frames' pictures were made from files for the room: they go with it.
        engine::Ref<engine::Sprite> made = room->pictures[0].sprite;
        // Taken while the sprite is alive, as the texture is reached through it. The references
        // turn false once their objects are destroyed, which the checks below use.
        engine::Ref<engine::Texture2D> madeTexture = made ? made->texture() : nullptr;
        engine::SceneObject::DestroyImmediate(roomObject);
        Frames(1);
        EXPECT_FALSE(made);
        EXPECT_FALSE(madeTexture);
    }
}

TEST_F(GalleryRoomTest, PicturesAreDecodedOneAFrameAndAnOpenedOneAtOnce) {
    constexpr int kSaved = 8;
    const auto uri = Data::GalleryItem::UriOf(newestFile);
    // All eight entries name the real file, so a frame among them without a sprite can only be one
    // that has not been decoded yet.
    for (int i = 0; i < kSaved; ++i) store->items.push_back({"page", "pack", uri, uri, uri});
    MakeRoom();
    auto decoded = [&] {
        int count = 0;
        for (int i = 0; i < kFrames; ++i) count += Shown(i) != nullptr;
        return count;
    };
    StartRoom();
    // The first frame: every frame on show and the floor built, the newest picture alone decoded.
    EXPECT_EQ(decoded(), 1);
    ASSERT_NE(Shown(0), nullptr);
    EXPECT_TRUE(room->pictures[kSaved - 1].button->sceneObject()->activeSelf());
    EXPECT_TRUE(surface->hasData());

    std::vector<engine::Sprite*> opened;
    room->AddOnPictureSelect([&](engine::Sprite* s) { opened.push_back(s); });
    room->Show();
    // Frame 6 is well back in the queue. No frame runs before the checks, so its picture has to be
    // decoded within the click.
    ClickFrame(6);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0], nullptr) << "an opened picture is decoded before its turn";
    EXPECT_EQ(Shown(6), opened[0]);
    // Two are decoded: the newest from the first frame, and the one just opened.
    EXPECT_EQ(decoded(), 2);
    room->OnItemViewClosed();

    // Frames 1 to 5 and 7 are left, six in all. Frame 6 is already done and must not use up a
    // turn, or its frame would pass without a new picture. The limit inside ends the loop if
    // decoding stalls.
    for (int frame = 0; decoded() < kSaved; ++frame) {
        ASSERT_LT(frame, kSaved);
        const int before = decoded();
        Frames(1);
        EXPECT_EQ(decoded(), before + 1) << "one picture a frame";
    }
    EXPECT_EQ(Shown(6), opened[0]) << "decoded once";
    // A few frames more show that nothing is decoded beyond the eight saved.
    Frames(3);
    EXPECT_EQ(decoded(), kSaved);
}

TEST_F(GalleryRoomTest, EnteringAfterASaveCelebratesASecondLaterUnlessTheRoomCloses) {
    MakeRoom();
    StartRoom();
    // Started but not yet shown, the room is locked and plays nothing.
    EXPECT_TRUE(room->isLocked());
    EXPECT_FALSE(Played("sparkles"));

    // This setting is how the room learns that a save led here. Show uses it up by setting it back
    // to PackSelection, so a later visit does not celebrate unless it is set again.
    ColoringInfoHolder::SetInitialScreen(SubmenuInitialScreen::Gallery);
    room->Show();
    EXPECT_FALSE(room->isLocked());
    EXPECT_EQ(ColoringInfoHolder::initialScreen(), SubmenuInitialScreen::PackSelection);
    EXPECT_EQ(party->CallsOf("leader "), std::vector<std::string>{"actor_character_pibbo"});
    // The checks at 0.9 and 1.1 s close in on the one-second delay from both sides.
    Seconds(0.9);
    EXPECT_TRUE(party->celebrations.empty());
    Seconds(0.2);
    ASSERT_EQ(party->celebrations, std::vector<CelebrationKind>{CelebrationKind::Large});
    EXPECT_EQ(party->celebrationTarget, camera->transform());
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_TRUE(Played("sparkles"));
    const auto& events = engine::AudioMiddleware::customEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "steps_unmute");

    // Again, and leave before the second has passed.
    party->celebrations.clear();
    ColoringInfoHolder::SetInitialScreen(SubmenuInitialScreen::Gallery);
    room->Show();
    EXPECT_TRUE(room->celebrationPending());
    Seconds(0.5);
    std::vector<int> returned;
    room->AddOnReturnToMainMenu([&] { returned.push_back(1); });
    back->onClick().Invoke();
    EXPECT_EQ(returned.size(), 1u);
    EXPECT_FALSE(room->celebrationPending());
    // Asks about emitting, not playing: stopping the emission may leave particles in the air for a
    // while.
    EXPECT_FALSE(particles->isEmitting());
    EXPECT_EQ(engine::AudioMiddleware::customEvents().back().name, "steps_mute");
    // Brings the total to 1.5 s, past the delay, so a celebration that had not been called off
    // would have shown up.
    Seconds(1.0);
    EXPECT_TRUE(party->celebrations.empty());
}

TEST_F(GalleryRoomTest, LampsSwitchAndPropsPlayOnlyWhileTheRoomIsShown) {
    MakeRoom();
    auto* lampObject = engine::SceneObject::Create("Lamp");
    lampObject->SetLayer(kItemLayer);
    lampObject->transform()->SetPosition({-2, 0.5f, 0});
    auto* lampCollider = lampObject->AddComponent<engine::BoxCollider>();
    auto* lights = engine::SceneObject::Create("Lights");
    lights->SetActive(false);
    // Pairs the collider that is tapped with the object that the tap turns on or off. It is added
    // before the room starts.
    room->lamps.push_back({lampCollider, lights});

    // The prop needs no entry in the room's lists: it is found through its collider on the item
    // layer and reacts with its own sound and particles.
    auto* propObject = engine::SceneObject::Create("Prop");
    propObject->SetLayer(kItemLayer);
    propObject->transform()->SetPosition({2, 0.5f, 0});
    propObject->AddComponent<engine::BoxCollider>();
    auto* prop = propObject->AddComponent<Gallery::GalleryProps>();
    prop->onTap = "boing";
    prop->particles = engine::SceneObject::Create("Puff")->AddComponent<engine::ParticleSystem>();

    StartRoom();
    Frames(2);  // the colliders reach the physics world
    touch->Tap(ScreenOver({-2, 0, 0}));
    EXPECT_FALSE(lights->activeSelf());  // hidden: taps ignored

    room->Show();
    touch->Tap(ScreenOver({-2, 0, 0}));
    // The lamp starts dark, so the first tap turns it on with one sound and the next turns it off
    // with the other. The earlier tap in the hidden room must not have switched it, or this would
    // come out the other way round.
    EXPECT_TRUE(lights->activeSelf());
    EXPECT_EQ(CountPlayed("light_on"), 1);
    touch->Tap(ScreenOver({-2, 0, 0}));
    EXPECT_FALSE(lights->activeSelf());
    EXPECT_EQ(CountPlayed("light_off"), 1);

    touch->Tap(ScreenOver({2, 0, 0}));
    EXPECT_EQ(CountPlayed("boing"), 1);
    EXPECT_TRUE(prop->particles->isPlaying());
    touch->Tap(ScreenOver({6, 0, 6}));  // the bare floor is on no item layer
    EXPECT_EQ(CountPlayed("boing"), 1);
    EXPECT_FALSE(lights->activeSelf());
}

TEST_F(GalleryRoomTest, AnOpenedPictureWalksTheHeroesToTheFreeSpotsBesideIt) {
    AddHeroes();
    SavePictures(4);
    MakeRoom();
    StartRoom();
    room->Show();
    std::vector<engine::Sprite*> opened;
    room->AddOnPictureSelect([&](engine::Sprite* s) { opened.push_back(s); });

    // The second round repeats the opening to show that closing puts everything back: input, back
    // button, follow point and the arrival handlers.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ClickFrame(0);
        ASSERT_EQ(opened.size(), static_cast<std::size_t>(round + 1));
        EXPECT_EQ(opened.back(), room->pictures[0].sprite.get());
        EXPECT_EQ(room->selectedPicture(), 0);
        EXPECT_TRUE(touch->IsLocked());
        EXPECT_FALSE(back->sceneObject()->activeSelf());
        EXPECT_FALSE(projection->isAvailable);
        // The probes land 200 pixels left and right of the centre: the roots stand there.
        EXPECT_NEAR(room->leftRoot->position().x, -200.0f / 60, 0.3f);
        EXPECT_NEAR(room->rightRoot->position().x, 200.0f / 60, 0.3f);
        // On the middle line of the floor box: a twentieth-odd of the way to the max box.
        EXPECT_NEAR(room->leftRoot->position().z, 2.0f / 17, 1e-4f);
        // One handler for each hero that was sent. The count is 3 in the second round too, so the
        // handlers of the first opening have not piled up.
        EXPECT_EQ(characters->ArrivalHandlerCount(), 3u);  // four free spots, three heroes
        // The room logs the offset of a probe that found floor, so the log shows where it looked
        // on each side.
        EXPECT_TRUE(log.Has(engine::LogType::Warning, engine::Vector2(-200, -50).ToString()));
        EXPECT_TRUE(log.Has(engine::LogType::Warning, engine::Vector2(200, -50).ToString()));
        // The frames are dead while the view is open.
        ClickFrame(1);
        EXPECT_EQ(opened.size(), static_cast<std::size_t>(round + 1));

        if (round == 0) {
            // The surprise is triggered on arrival, so waiting for it on all three heroes means
            // that the walks are over. One round of this is enough; the second checks the opening
            // alone.
            ASSERT_TRUE(RunUntil([&] {
                return std::all_of(heroes.begin(), heroes.end(), [](auto& h) {
                    return h.animator->IsTriggerSet(AnimationConsts::Surprise);
                });
            }));
            // The roots stand about 3.33 units from the middle, so more than 2.5 means that a hero
            // reached one side or the other.
            for (auto& hero : heroes)
                EXPECT_GT(std::abs(hero.object->transform()->position().x), 2.5f);
        }

        room->OnItemViewClosed();
        EXPECT_FALSE(touch->IsLocked());
        EXPECT_TRUE(back->sceneObject()->activeSelf());
        EXPECT_TRUE(projection->isAvailable);
    }
    // After closing, exactly the filled frames open.
    ClickFrame(3);
    EXPECT_EQ(opened.size(), 3u);
    room->OnItemViewClosed();
    ClickFrame(4);
    EXPECT_EQ(opened.size(), 3u);
}

TEST_F(GalleryRoomTest, WithNoFloorNearTheProbesNoHeroWalks) {
    AddHeroes();
    SavePictures(1);
    // The probes land 360 + 50 = 410 pixels from the centre, or 6.83 units. One picture keeps the
    // initial box, which ends at 5 units, while the floor under it reaches 10.
    MakeRoom(720);  // the probes fall on the floor outside the walkable box
    StartRoom();
    room->Show();
    ClickFrame(0);
    EXPECT_EQ(characters->ArrivalHandlerCount(), 0u);
    // No probe found a walkable point: no offset was logged.
    EXPECT_FALSE(log.Has(engine::LogType::Warning, engine::Vector2(-410, -50).ToString()));
    EXPECT_FALSE(log.Has(engine::LogType::Warning, engine::Vector2(410, -50).ToString()));
    // The picture opens all the same: input is locked even though no hero has anywhere to go.
    EXPECT_TRUE(touch->IsLocked());
    for (auto& hero : heroes) EXPECT_FALSE(hero.movement->HasVelocity());
}

TEST(GalleryPieces, TheFollowPointStaysBetweenTheEdgesAndTheViewSizesFromTheScreen) {
    // This test uses no fixture, so it makes its own world, which has to exist before the first
    // object is created.
    engine::World world;
    auto* target = engine::SceneObject::Create("Target")->transform();
    auto* follow =
        engine::SceneObject::Create("Follow")->AddComponent<Gallery::TransformMovementProjection>();
    follow->target = target;
    follow->leftEdge = -2;
    // Sets the right edge, the same limit that the room derives from its floor box.
    follow->UpdateMaxRight(5);
    struct Case {
        float x, expected;
    };
    // One target between the edges and one beyond either of them: 0 is followed, -7 is held at -2
    // and 9 at 5.
    for (Case c : {Case{0, 0}, Case{-7, -2}, Case{9, 5}}) {
        target->SetPosition({c.x, 3, 4});
        world.RunFrames(1, 1.0f / 60);
        // Just x is followed; the target's height of 3 and depth of 4 do not carry over.
        EXPECT_EQ(follow->transform()->position(), Vector3(c.expected, 0, 0));
    }
    follow->SetAvailable(false);
    target->SetPosition({1, 0, 0});
    world.RunFrames(1, 1.0f / 60);
    // While unavailable, the point stays where the last case left it, at the right edge, although
    // the target has moved to 1.
    EXPECT_EQ(follow->transform()->position().x, 5);
    follow->SetAvailable(true);
    follow->UpdateMaxRight(-4);  // crossed: the left edge wins
    world.RunFrames(1, 1.0f / 60);
    EXPECT_EQ(follow->transform()->position().x, -2);

    // 1200 by 800: s = min(min(1000, 600) * 0.875, 600) = 525.
    auto* canvas = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    auto* screenRect = canvas->GetComponent<engine::RectTransform>();
    screenRect->SetSizeDelta({1200, 800});
    auto make = [&](const char* name) {
        auto* rect = engine::SceneObject::CreateWith<engine::RectTransform>(name)
                         ->GetComponent<engine::RectTransform>();
        rect->transform()->SetParent(screenRect, false);
        return rect;
    };
    // The view is wired by hand and Setup is called directly, so its sizes can be checked without
    // running a frame.
    auto* view = canvas->AddComponent<Gallery::GalleryItemScreen>();
    view->screenRect = screenRect;
    view->imageRect = make("Image");
    view->frameRect = make("Frame");
    view->buttonRect = make("Back");
    view->buttonRect->SetAnchoredPosition({-300, -350});
    // Noted before Setup, which moves the button under the frame. The button has to keep its place
    // on the screen while its parent changes.
    const Vector3 buttonBefore = view->buttonRect->position();
    view->backButton = view->buttonRect->sceneObject()->AddComponent<engine::Button>();
    view->image = view->imageRect->sceneObject()->AddComponent<engine::Image>();
    view->Setup();
    EXPECT_EQ(view->imageRect->sizeDelta(), engine::Vector2(525, 525));
    // The frame is a quarter larger than the image: 525 * 1.25 = 656.25.
    EXPECT_NEAR(view->frameRect->rect().width, 525 * 1.25f, 1e-3f);
    EXPECT_EQ(view->buttonRect->parent(), view->frameRect.get());
    EXPECT_EQ(view->buttonRect->position(), buttonBefore);

    int backs = 0;
    view->AddOnBack([&] { ++backs; });
    view->backButton->onClick().Invoke();
    EXPECT_EQ(backs, 1);
    // Besides telling its listeners, the view hides its own object when the back button is
    // clicked.
    EXPECT_FALSE(canvas->activeSelf());
}

}  // namespace
}  // namespace ColoringTests
